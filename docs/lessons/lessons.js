// Each lesson link shows the parameters it opens the program with, so that a printed sheet
// says them too: "sterne=11000 · lehrhilfen=1 · start=dm".
'use strict';
for (const link of document.querySelectorAll('a.lesson')) {
  const code = document.createElement('code');
  code.textContent = decodeURIComponent(new URL(link.href).search.slice(1)).split('&').join(' · ');
  link.textContent = '';
  link.append(code);
}
