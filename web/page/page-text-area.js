"use strict";
// The text area: an editable block of plain text that reads and writes like a textarea's value.
// Chromium lays out a textarea's text line by line as separate nodes, and took 1.5 s for a text
// of 58,000 lines, then 0.3 s for each key typed into it. Here a long text is held in blocks of
// whole lines: only the blocks in view are laid out, and a key lays out its own block only.
const Textbereich = (function () {
  const Block = /^(ADDRESS|BLOCKQUOTE|DIV|H[1-6]|LI|OL|P|PRE|UL)$/;
  // About this many characters go in one block of lines, and in one piece of a longer line.
  const Stueck = 4096;
  const Zeilenhoehe = 21;

  const ohneLetzten = (text) => (text.endsWith("\n") ? text.slice(0, -1) : text);

  // The text of NODE (the field, or a copy of part of it) as the person sees it. Each block (a
  // block element, or the text beside them) holds lines, and a line break at its very end shows
  // nothing; two blocks are two lines, so the boundary between them is a line break. So is <br>.
  // offen: the last block is cut off (a copy up to a point), so its end stays as it is.
  function lesen(knoten, offen) {
    const einziger = knoten.firstChild;
    if (einziger && einziger === knoten.lastChild && einziger.nodeType === Node.TEXT_NODE) {
      return offen ? einziger.data : ohneLetzten(einziger.data);
    }
    const bloecke = [];
    let teile = [];
    const abschliessen = () => {
      if (teile.length) bloecke.push(teile.join(""));
      teile = [];
    };
    const sammeln = (eltern) => {
      for (let k = eltern.firstChild; k; k = k.nextSibling) {
        if (k.nodeType === Node.TEXT_NODE) { if (k.data) teile.push(k.data); }
        else if (k.nodeName === "BR") teile.push("\n");
        else if (k.nodeType !== Node.ELEMENT_NODE) continue;
        else if (Block.test(k.nodeName)) { abschliessen(); sammeln(k); abschliessen(); }
        else sammeln(k);
      }
    };
    sammeln(knoten);
    abschliessen();
    return bloecke.map((b, i) => (offen && i === bloecke.length - 1 ? b : ohneLetzten(b))).join("\n");
  }

  // Where a DOM position stands in the value.
  function stelle(feld, container, offset) {
    const davor = document.createRange();
    davor.setStart(feld, 0);
    davor.setEnd(container, offset);
    return lesen(davor.cloneContents(), true).length;
  }

  // Copying puts the selected part of the value on the clipboard. The browsers would copy the
  // line breaks that show nothing, and a copied text would grow by a line each time.
  function kopieren(feld, ereignis) {
    const auswahl = document.getSelection();
    if (!auswahl.rangeCount || auswahl.isCollapsed) return;
    const bereich = auswahl.getRangeAt(0);
    if (!feld.contains(bereich.commonAncestorContainer)) return;
    const wert = feld.value;
    const von = Math.min(wert.length, stelle(feld, bereich.startContainer, bereich.startOffset));
    const bis = Math.min(wert.length, stelle(feld, bereich.endContainer, bereich.endOffset));
    ereignis.clipboardData.setData("text/plain", wert.slice(von, bis));
    ereignis.preventDefault();
    if (ereignis.type === "cut") document.execCommand("delete");
  }

  // Never cut a line before these: the second half of a surrogate pair, a mark, a joiner.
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

  // The lines of TEXT as nodes; returns how many lines show. A long line goes in pieces, every other one in a style that looks
  // the same (without the kerning that a monospaced font does not have), so that each piece is
  // shaped on its own: Chromium shapes a run of text in one style at once, and took 0.8 s for a
  // line of 1.7 million letters, the cleaned text of 2 MB.
  function zeilen(text, ziel) {
    let frei = 0;
    let anzahl = 0;
    for (let zeile = 0; zeile < text.length; ++anzahl) {
      let ende = text.indexOf("\n", zeile);
      if (ende < 0) ende = text.length;
      if (ende - zeile > 2 * Stueck) {
        if (zeile > frei) ziel.append(text.slice(frei, zeile));
        for (let i = zeile, n = 0; i < ende; ++n) {
          const j = schnitt(text, i + Stueck, ende);
          if (n % 2) ziel.append(Werkzeug.el("span", { class: "eigener-lauf", text: text.slice(i, j) }));
          else ziel.append(text.slice(i, j));
          i = j;
        }
        frei = ende;
      }
      zeile = ende + 1;
    }
    if (frei < text.length) ziel.append(text.slice(frei));
    return anzahl;
  }

  // The blocks out of view are laid out a few at a time while the page is idle: a screen reader
  // reads only what is laid out, and so soon has the whole text.
  const Nebenbei = 8;
  const wennFrei = window.requestIdleCallback || ((f) => setTimeout(f, 20));
  let runde = 0;
  function nachholen(bloecke) {
    const diese = ++runde;
    let i = 0;
    const schritt = () => {
      if (diese !== runde) return;
      for (const bis = Math.min(bloecke.length, i + Nebenbei); i < bis; ++i) bloecke[i].classList.remove("spaeter");
      if (i < bloecke.length) wennFrei(schritt);
    };
    wennFrei(schritt);
  }

  // Line ends as a textarea keeps them. A block whose text ends in a line break, or is empty,
  // gets the one after it that shows nothing, so that its last, empty line shows and reads back.
  const mitLetztem = (text) => (text === "" || text.endsWith("\n") ? text + "\n" : text);
  function schreiben(feld, wert) {
    const text = String(wert).replace(/\r\n?/g, "\n");
    ++runde;
    if (text.length <= 2 * Stueck) {
      feld.textContent = text === "" ? "" : mitLetztem(text);
      return;
    }
    const bloecke = [];
    for (let anfang = 0; ;) {
      let ende = text.indexOf("\n", Math.min(text.length, anfang + Stueck));
      if (ende < 0) ende = text.length;
      const block = text.slice(anfang, ende);
      const div = Werkzeug.el("div", { class: "zeilen spaeter" });
      // Its height while it is not laid out, exact where lines do not wrap.
      div.style.containIntrinsicBlockSize = "auto " + zeilen(mitLetztem(block), div) * Zeilenhoehe + "px";
      bloecke.push(div);
      if (ende >= text.length) break;
      anfang = ende + 1;
    }
    const alle = document.createDocumentFragment();
    for (const b of bloecke) alle.append(b);
    feld.replaceChildren(alle);
    nachholen(bloecke);
  }

  // Gives FELD (a contenteditable element) the value property of a textarea.
  function einrichten(feld) {
    // A browser without plain-text editing would leave the field read-only; rich editing is read
    // back the same way.
    if (!feld.isContentEditable) feld.contentEditable = "true";
    Object.defineProperty(feld, "value", {
      configurable: true,
      get() { return lesen(feld, false); },
      set(wert) { schreiben(feld, wert); },
    });
    feld.addEventListener("copy", (e) => kopieren(feld, e));
    feld.addEventListener("cut", (e) => kopieren(feld, e));
    return feld;
  }

  return { einrichten: einrichten };
})();
