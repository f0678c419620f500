// The language of the page's texts, chosen before anything is shown: the link's lang
// parameter (?lang=en) first, then the choice made on the language switch (kept by the
// browser), then the browser's preferred language when the catalogue has it, else German.
// The page comes with the German texts in place (tools/catalogue.py); every other language
// replaces them here from the table of texts, which texts.js (tools/catalogue.py) hangs on its
// own script element. A choice on the switch reloads the page in that language.

// { current, text(id) }: the language's code and its text by id; { current: '' } alone for a
// copy without the table of texts, which stays as it was built: in German.
export const language = (function () {
  const table = document.getElementById('texts')?.table;
  if (table === undefined) return { current: '' };
  const kStoredChoice = 'sternwirbel.language';
  const source = table.source;
  const known = (code) =>
    (code && Object.prototype.hasOwnProperty.call(table.languages, code) ? code : null);
  // "en-US", "en_GB", "EN" name English.
  const primary = (tag) => String(tag ?? '').toLowerCase().split(/[-_]/)[0];

  function fromLink() {
    return known(new URLSearchParams(location.search).get('lang'));
  }
  function chosen() {
    try {
      return known(localStorage.getItem(kStoredChoice));
    } catch {
      return null; // storage refused, as in some private windows
    }
  }
  function fromBrowser() {
    const preferred = navigator.languages?.length ? navigator.languages : [navigator.language];
    return known(primary(preferred[0])) ?? source;
  }

  const current = fromLink() ?? chosen() ?? fromBrowser();
  // A text in a language, the German one where that language has none.
  const textIn = (code, id) => table.languages[code][id] ?? table.languages[source][id];
  const text = (id) => textIn(current, id);

  function choose(code) {
    if (code === current) return;
    try {
      localStorage.setItem(kStoredChoice, code);
    } catch {
      // Not kept: the link below still carries the choice for this tab.
    }
    const link = new URL(location.href);
    link.searchParams.set('lang', code);
    location.replace(link);
  }

  function fillSwitch(languageSwitch) {
    languageSwitch.setAttribute('aria-label', text('LanguageSwitch'));
    Object.keys(table.languages).forEach((code, k) => {
      if (k > 0) {
        const bar = document.createElement('span');
        bar.setAttribute('aria-hidden', 'true');
        bar.textContent = ' | ';
        languageSwitch.append(bar);
      }
      const button = document.createElement('button');
      button.type = 'button';
      button.lang = code;
      button.textContent = textIn(code, 'LanguageName');
      button.setAttribute('aria-pressed', String(code === current));
      button.addEventListener('click', () => choose(code));
      languageSwitch.append(button);
    });
  }

  document.documentElement.lang = current;
  document.title = text('WindowTitle');
  if (current !== source) {
    for (const node of document.querySelectorAll('[data-text]')) {
      const caption = text(node.dataset.text);
      // data-spaced: a no-break space on either side, as the underlined heading has.
      node.textContent = node.hasAttribute('data-spaced') ? `\u00a0${caption}\u00a0` : caption;
    }
  }
  for (const info of document.querySelectorAll('#Image2 .infotext')) info.hidden = info.lang !== current;
  fillSwitch(document.getElementById('LanguageSwitch'));

  return { current, text };
})();
