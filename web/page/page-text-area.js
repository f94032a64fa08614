"use strict";
// The text area: an editable block of plain text that reads and writes like a textarea's value.
// Chromium lays out a textarea's text line by line as separate nodes, which takes 1.5 s for a
// text of 58,000 lines; the same text as one text node takes a third of that.
const Textbereich = (function () {
  const Block = /^(ADDRESS|BLOCKQUOTE|DIV|H[1-6]|LI|OL|P|PRE|UL)$/;

  // The text of NODE (the field, or a copy of part of it): its text nodes, a line break for each
  // <br> and between blocks, which editing may leave behind.
  function roh(knoten) {
    const einziger = knoten.firstChild;
    if (!einziger) return "";
    if (einziger === knoten.lastChild && einziger.nodeType === Node.TEXT_NODE) return einziger.data;
    const teile = [];
    let letztes = "\n";
    let blockZuEnde = false;
    const anfuegen = (s) => {
      if (!s) return;
      if (blockZuEnde && letztes !== "\n") teile.push("\n");
      blockZuEnde = false;
      teile.push(s);
      letztes = s[s.length - 1];
    };
    const sammeln = (k0) => {
      for (let k = k0.firstChild; k; k = k.nextSibling) {
        if (k.nodeType === Node.TEXT_NODE) anfuegen(k.data);
        else if (k.nodeName === "BR") anfuegen("\n");
        else if (k.nodeType === Node.ELEMENT_NODE) {
          const block = Block.test(k.nodeName);
          if (block && teile.length) blockZuEnde = true;
          sammeln(k);
          if (block) blockZuEnde = true;
        }
      }
    };
    sammeln(knoten);
    return teile.join("");
  }
  // Without the one line break at the very end of the field, which the browser shows as nothing.
  const ohneLetzten = (text) => (text.endsWith("\n") ? text.slice(0, -1) : text);

  // Copying puts the selected part of the value on the clipboard. Firefox would copy the line
  // break at the very end that shows nothing, and a copied text would grow by one line each time.
  function kopieren(feld, ereignis) {
    const auswahl = document.getSelection();
    if (!auswahl.rangeCount || auswahl.isCollapsed) return;
    const bereich = auswahl.getRangeAt(0);
    if (!feld.contains(bereich.commonAncestorContainer)) return;
    const rest = document.createRange();
    rest.setStart(bereich.endContainer, bereich.endOffset);
    rest.setEnd(feld, feld.childNodes.length);
    const text = roh(bereich.cloneContents());
    ereignis.clipboardData.setData("text/plain", roh(rest.cloneContents()) ? text : ohneLetzten(text));
    ereignis.preventDefault();
    if (ereignis.type === "cut") document.execCommand("delete");
  }

  // A long line goes in pieces, every other one in a style that looks the same (without the
  // kerning that a monospaced font does not have), so that each piece is shaped on its own:
  // Chromium shapes a run of text in one style at once, and took 0.8 s for a line of 1.7 million
  // letters, the cleaned text of 2 MB.
  const Stueck = 4096;
  // Never cut before these: the second half of a surrogate pair, a mark, a joiner.
  const Angehaengt = /[\p{M}\u200c\u200d\udc00-\udfff]/u;
  // Where a piece of a line that may end at I ends: after a blank close by, else where no
  // character is cut apart; at most at ENDE.
  function schnitt(text, i, ende) {
    if (i >= ende) return ende;
    for (let k = i, bis = Math.min(ende, i + 256); k < bis; ++k) if (text.charCodeAt(k - 1) === 32) return k;
    let k = i;
    while (k < ende && Angehaengt.test(text[k])) ++k;
    return k;
  }

  // Line ends as a textarea keeps them; a text that ends in a line break gets the invisible one
  // after it, so that its last, empty line shows and reads back.
  function schreiben(feld, wert) {
    let text = String(wert).replace(/\r\n?/g, "\n");
    if (text.endsWith("\n")) text += "\n";
    const teile = document.createDocumentFragment();
    let frei = 0;
    for (let zeile = 0; zeile < text.length;) {
      let ende = text.indexOf("\n", zeile);
      if (ende < 0) ende = text.length;
      if (ende - zeile > 2 * Stueck) {
        if (zeile > frei) teile.append(text.slice(frei, zeile));
        for (let i = zeile, n = 0; i < ende; ++n) {
          const j = schnitt(text, i + Stueck, ende);
          if (n % 2) teile.append(Werkzeug.el("span", { class: "eigener-lauf", text: text.slice(i, j) }));
          else teile.append(text.slice(i, j));
          i = j;
        }
        frei = ende;
      }
      zeile = ende + 1;
    }
    if (frei < text.length) teile.append(text.slice(frei));
    feld.replaceChildren(teile);
  }

  // Gives FELD (a contenteditable element) the value property of a textarea.
  function einrichten(feld) {
    Object.defineProperty(feld, "value", {
      configurable: true,
      get() { return ohneLetzten(roh(feld)); },
      set(wert) { schreiben(feld, wert); },
    });
    feld.addEventListener("copy", (e) => kopieren(feld, e));
    feld.addEventListener("cut", (e) => kopieren(feld, e));
    return feld;
  }

  return { einrichten: einrichten };
})();
