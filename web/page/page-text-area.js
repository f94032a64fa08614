"use strict";
// The text area: an editable block of plain text that reads and writes like a textarea's value.
// Chromium lays out a textarea's text line by line as separate nodes, which takes 1.5 s for a
// text of 58,000 lines; the same text as one text node takes a third of that.
const Textbereich = (function () {
  const Block = /^(ADDRESS|BLOCKQUOTE|DIV|H[1-6]|LI|OL|P|PRE|UL)$/;

  // The text as the person sees it: the text nodes, a line break for each <br> and between
  // blocks (what editing may leave behind), and without the one line break at the very end,
  // which the browser shows as nothing.
  function lesen(feld) {
    const einziger = feld.firstChild;
    let text;
    if (!einziger) text = "";
    else if (einziger === feld.lastChild && einziger.nodeType === Node.TEXT_NODE) text = einziger.data;
    else {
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
      const sammeln = (knoten) => {
        for (let k = knoten.firstChild; k; k = k.nextSibling) {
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
      sammeln(feld);
      text = teile.join("");
    }
    return text.endsWith("\n") ? text.slice(0, -1) : text;
  }

  // Line ends as a textarea keeps them; a text that ends in a line break gets the invisible one
  // after it, so that its last, empty line shows and reads back.
  function schreiben(feld, wert) {
    const text = String(wert).replace(/\r\n?/g, "\n");
    feld.textContent = text.endsWith("\n") ? text + "\n" : text;
  }

  // Gives FELD (a contenteditable element) the value property of a textarea.
  function einrichten(feld) {
    Object.defineProperty(feld, "value", {
      configurable: true,
      get() { return lesen(feld); },
      set(wert) { schreiben(feld, wert); },
    });
    return feld;
  }

  return { einrichten: einrichten };
})();
