"use strict";
// Shared helpers of the page: running letterstat-cli through letterstat.run on the current
// text, reading files, downloads, number formatting and building DOM pieces.
const Werkzeug = (function () {
  const utf8 = new TextDecoder("utf-8");

  // The current text: what the text area holds, or several opened files as one corpus until
  // the text area is edited.
  const quelle = { dateien: null };

  function textFeld() { return document.getElementById("text"); }

  // Arguments and files for a command that reads FILE...: the corpus's files, or the text area
  // as standard input.
  function eingabe(einzeln) {
    if (quelle.dateien && !einzeln) {
      const files = {};
      for (const d of quelle.dateien) files[d.name] = d.text;
      return { namen: quelle.dateien.map((d) => d.name), files: files, input: "" };
    }
    return { namen: [], files: {}, input: textFeld().value };
  }

  // Runs letterstat-cli ARGS on the current text (einzeln: commands that take one text only).
  // Resolves to {status, stdout, stderr, files, text}; text is stdout as UTF-8.
  async function ausfuehren(args, einzeln, signal, eigeneEingabe) {
    const e = eigeneEingabe || eingabe(einzeln);
    const ergebnis = await window.letterstat.run(args.concat(e.namen), e.input, e.files,
      signal ? { signal: signal } : undefined);
    ergebnis.text = utf8.decode(ergebnis.stdout);
    return ergebnis;
  }

  // Throws the command's own German message when it failed.
  function pruefen(ergebnis) {
    if (ergebnis.status !== 0) {
      const meldung = (ergebnis.stderr || "").trim() || ("Exit-Status " + ergebnis.status);
      // A command that this build of letterstat-cli does not have yet.
      if (ergebnis.status === 2 && /Unbekannter Befehl|Unbekannte Art für solve/.test(meldung)) {
        throw new Error("Diese Auswertung kennt die eingebaute Fassung von letterstat-cli noch nicht.");
      }
      throw new Error(meldung.split("\n")[0]);
    }
    return ergebnis;
  }

  // A file as text: UTF-8 when it is valid UTF-8, else Windows-1252, as the window reads it.
  async function dateiLesen(datei) {
    const bytes = new Uint8Array(await datei.arrayBuffer());
    try {
      return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
    } catch (e) {
      return new TextDecoder("windows-1252").decode(bytes);
    }
  }

  function speichern(inhalt, name, art) {
    const blob = inhalt instanceof Blob ? inhalt : new Blob([inhalt], { type: art });
    const adresse = URL.createObjectURL(blob);
    const a = document.createElement("a");
    a.href = adresse;
    a.download = name;
    a.hidden = true;
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(adresse), 60000);
  }

  const deutsch = new Intl.NumberFormat("de-DE", { maximumFractionDigits: 4, useGrouping: false });
  function zahl(x) {
    if (x === null || x === undefined) return "kein Wert";
    return deutsch.format(x);
  }
  function prozent(x) { return x === null ? "kein Wert" : deutsch.format(Math.round(x * 100) / 100) + " %"; }

  // An element with attributes and children (strings become text).
  function el(name, attribute, ...kinder) {
    const e = document.createElement(name);
    for (const [k, v] of Object.entries(attribute || {})) {
      if (k === "text") e.textContent = v;
      else if (k === "class") e.className = v;
      else e.setAttribute(k, v);
    }
    for (const k of kinder) if (k !== null && k !== undefined) e.append(k);
    return e;
  }

  // A table inside its own scrolling box; spalten: header labels, zeilen: arrays of cells.
  function tabelle(titel, spalten, zeilen, klasse) {
    const kopf = el("tr", null, ...spalten.map((s) => el("th", { scope: "col", text: s })));
    const koerper = el("tbody");
    for (const z of zeilen) {
      koerper.append(el("tr", null, ...z.map((c) =>
        c instanceof Node ? el("td", null, c) : el("td", { text: String(c) }))));
    }
    const t = el("table", { class: klasse || "" }, el("caption", { text: titel }), el("thead", null, kopf), koerper);
    return el("div", { class: "rollen" + (klasse ? " rollen-" + klasse : ""), tabindex: "0", role: "region", "aria-label": titel }, t);
  }

  // A horizontal bar in a cell, scaled to the largest value.
  function balken(wert, hoechster, beschriftung) {
    const b = el("span", { class: "balken", "aria-hidden": "true" });
    b.style.width = (hoechster > 0 && wert ? Math.max(0, wert / hoechster * 100) : 0).toFixed(1) + "%";
    return el("span", { class: "balkenfeld" }, b, el("span", { class: "balkenwert", text: beschriftung }));
  }

  function fuenferBloecke(text) { return text.replace(/(.{5})(?=.)/g, "$1 "); }

  function fehlerZeigen(text) {
    const f = document.getElementById("fehler");
    f.textContent = text || "";
  }

  // Says in the status line (read by screen readers) what has just finished.
  function melden(text) { document.getElementById("ladezustand").textContent = text; }

  return { quelle, melden, eingabe, ausfuehren, pruefen, dateiLesen, speichern, zahl, prozent, el,
           tabelle, balken, fuenferBloecke, fehlerZeigen };
})();
