// The worksheets' QR encoder: Nayuki's generator (npm nayuki-qr-code-generator), bundled by
// esbuild into the site's lessons/qrcode.js, a classic script that hangs the encoder on its own
// element (id "qrcode" in every sheet) for docs/lessons/lessons.js, as texts.js hangs its table.
import qrcodegen from 'nayuki-qr-code-generator';

document.currentScript.encoder = qrcodegen;
