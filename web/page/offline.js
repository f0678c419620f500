// Makes the site installable and lets it run without the network after one visit: served over
// http(s), the page links the manifest and registers the service worker that keeps the whole
// site in a cache. Opened from the file system, the page does neither and runs as it always
// has (a browser cannot read a manifest from there and would say so in its console, even
// from a static link). Inlined into the single file, this script has no address of its own
// and no site beside it, so that copy is never installed either. Runs in the head.
'use strict';

(function () {
  const here = document.currentScript?.src;
  const servedOverHttp = location.protocol === 'http:' || location.protocol === 'https:';
  if (!here || !servedOverHttp) return;

  const manifest = document.createElement('link');
  manifest.rel = 'manifest';
  manifest.href = new URL('manifest.json', here).href;
  document.head.append(manifest);

  if (!('serviceWorker' in navigator)) return;
  // Registered once the page has loaded, so that the worker's downloads never compete with
  // the program's own start.
  window.addEventListener('load', () => {
    navigator.serviceWorker.register(new URL('serviceworker.js', here)).catch((error) => {
      // Without the worker the page still runs; it only needs the network on the next visit.
      console.warn('Sternwirbel: no offline copy:', error);
    });
  });
})();
