// The worksheets' steps. Each lesson link names its step by its code (data-code="A1-2") and
// takes the step's query from the program's table of codes (lessoncodes.js, written by
// make_lessoncodes from handlers/lessoncodes.cpp). A step shows its code large and its link,
// which opens the program in a new tab, so that the sheet stays open. With a web address, a
// QR code of the step's absolute link (Nayuki's encoder, qrcode.js) and the address in short
// beside it. The address is the site's when the sheet is served from http(s), or the one given
// as ?adresse=https://... (tools/print-worksheets.sh prints with it). Opened as a file or from a
// server on this computer alone, a sheet says why no QR code appears, and on paper a file's
// sheet shows the codes and the queries but carries no file:// link.
'use strict';
(() => {
  const table = document.getElementById('lessoncodes')?.lessons;
  if (!table) return;
  const encoder = document.getElementById('qrcode')?.encoder;
  const language = document.documentElement.lang;
  const texts = table.texts[language] ?? table.texts.de;
  const fill = (text, value) => text.replace('%1', value);

  // The folder of the program's page: given, or the one beside a served sheet; null from a
  // file or where no page is beside the sheets.
  const given = new URLSearchParams(window.location.search).get('adresse');
  function siteAddress() {
    const address = given ?? (table.page ? new URL('.', new URL(table.page, window.location.href)).href : null);
    if (!address) return null;
    const site = new URL(address.endsWith('/') ? address : `${address}/`, window.location.href);
    return site.protocol === 'https:' || site.protocol === 'http:' ? site : null;
  }
  // A server on this computer alone (tools/web.sh serves on 127.0.0.1) is no address for a
  // pupil's tablet: its steps keep their links but get no QR code, unless given as ?adresse=.
  const kThisComputer = /^(localhost|127\.\d+\.\d+\.\d+|\[::1\])$/;

  // The quiet zone of four modules that the standard asks for, and a path of the dark modules.
  function qrPicture(text) {
    const code = encoder.QrCode.encodeText(text, encoder.QrCode.Ecc.LOW);
    const border = 4;
    const size = code.size + 2 * border;
    let path = '';
    for (let y = 0; y < code.size; y++) {
      for (let x = 0; x < code.size; x++) {
        if (code.getModule(x, y)) path += `M${x + border},${y + border}h1v1h-1z`;
      }
    }
    const svg = document.createElementNS('http://www.w3.org/2000/svg', 'svg');
    svg.setAttribute('viewBox', `0 0 ${size} ${size}`);
    svg.setAttribute('class', 'qr');
    svg.setAttribute('role', 'img');
    svg.setAttribute('aria-label', text);
    svg.setAttribute('shape-rendering', 'crispEdges');
    svg.innerHTML = `<rect width="${size}" height="${size}" fill="#fff"/><path d="${path}" fill="#000"/>`;
    return svg;
  }

  function element(tag, className, text) {
    const node = document.createElement(tag);
    node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  const site = siteAddress();
  // The page's own language needs no lang parameter; every other sheet opens the program in
  // its language.
  const languageParameter = language === 'de' ? '' : `&lang=${language}`;
  const shortAddress = site ? site.host + site.pathname.replace(/\/$/, '') : '';
  const reachable = site !== null && (given !== null || !kThisComputer.test(site.hostname));
  const drawn = reachable && encoder !== undefined;

  for (const link of document.querySelectorAll('a.lesson[data-code]')) {
    const code = link.dataset.code;
    const query = table.codes[code];
    if (query === undefined) continue;
    const linked = site !== null || table.page !== null;
    const step = element('span', `lessonstep${site ? '' : ' local'}${linked ? '' : ' nolink'}`);
    link.replaceWith(step);
    const words = element('span', 'lessonwords');
    words.append(element('span', 'lessoncode', code));
    if (linked) {
      const target = site ? new URL(`index.html?${query}${languageParameter}`, site).href
        : `${table.page}?${query}${languageParameter}`;
      link.href = target;
      link.target = '_blank';
      link.rel = 'noopener';
      link.textContent = `${query}${languageParameter}`;
      link.setAttribute('aria-label', `${texts.codeLabel} ${code}: ${query}`);
      words.append(link);
    }
    // On paper, a sheet without a web address keeps the query as text, not as a file's link.
    words.append(element('code', 'lessonquery', `${query}${languageParameter}`));
    if (drawn) {
      words.append(element('span', 'lessonaddress', shortAddress));
      step.append(qrPicture(link.href));
    }
    step.prepend(words);
  }

  if (!document.querySelector('.lessonstep')) return;
  const how = element('p', 'lessonhow', reachable ? fill(texts.howToAddress, shortAddress) : texts.howToCodes);
  document.querySelector('.meta')?.after(how);
  if (drawn) return;
  const why = !site ? texts.noQrFile : reachable ? texts.noQrEncoder : fill(texts.noQrThisComputer, site.host);
  how.after(element('p', 'lessonhow noprint', why));
})();
