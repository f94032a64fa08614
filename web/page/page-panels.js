"use strict";
// The analyses of the page, one entry each: its options, the command it runs, how its JSON is
// shown and which of the command-line tool's forms can be saved. A new command of letterstat-cli
// is one more entry here.
const Analysen = (function () {
  const W = Werkzeug;
  const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

  // The sentences of the figures, taken once from the report that letterstat-cli writes, so the
  // page says what the report says.
  let saetze = null;
  const kennzahlen = ["letters", "ioc", "iocReference", "iocRandom", "entropy", "chiSquare",
                      "friedmanKeyLength"];
  async function kennzahlSaetze() {
    if (saetze) return saetze;
    const bericht = W.pruefen(await W.ausfuehren(["report"], true, null,
      { namen: [], files: {}, input: "Text" }));
    const doc = new DOMParser().parseFromString(bericht.text, "text/html");
    const zeilen = Array.from(doc.querySelectorAll("table.figures tr")).filter((z) => z.querySelector("td"));
    saetze = {};
    zeilen.forEach((z, i) => {
      const zellen = z.querySelectorAll("td");
      if (kennzahlen[i]) saetze[kennzahlen[i]] = { name: zellen[0].textContent, satz: zellen[2].textContent };
    });
    return saetze;
  }

  const art = {
    plaintext: "deutscher Klartext",
    transposition: "eine Transposition",
    monoalphabetic: "eine einfache (monoalphabetische) Substitution",
    periodic: "eine periodische polyalphabetische Verschlüsselung",
    random: "nahezu zufällige Buchstaben",
  };

  // The first numbers of a list of a Kasiski repeat: a frequent sequence of a long text occurs
  // tens of thousands of times, which no one reads in a cell and which would hold the page while
  // laid out; the downloads keep them all.
  const GezeigteStellen = 30;
  function gekuerzt(zahlen) {
    const teil = zahlen.slice(0, GezeigteStellen).join(", ");
    const rest = zahlen.length - GezeigteStellen;
    return rest > 0 ? teil + " … (" + rest.toLocaleString("de-DE") + " weitere)" : teil;
  }

  const liste = [
    {
      id: "diagramm",
      titel: "Anteile neben Deutsch",
      befehl: () => ["chart"],
      zeigen(ergebnis, ziel) {
        const bild = W.el("img", { class: "diagramm", alt: "Balkendiagramm: die Anteile der 26 Buchstaben des Textes neben denen der deutschen Referenz" });
        bild.src = URL.createObjectURL(new Blob([ergebnis.stdout], { type: "image/svg+xml" }));
        ziel.append(W.el("div", { class: "rollen rollen-diagramm", tabindex: "0", role: "region", "aria-label": "Diagramm der Anteile" }, bild));
      },
      formen: [{ name: "SVG", datei: "diagramm.svg", art: "image/svg+xml", eigene: true }],
    },
    {
      id: "ngramme",
      titel: "N-Gramme",
      optionen: [
        { id: "n", name: "N", typ: "number", min: 1, max: 8, wert: 2 },
        { id: "top", name: "die ersten K (0: alle)", typ: "number", min: 0, wert: 30 },
        { id: "bloecke", name: "in Blöcken statt überlappend", typ: "checkbox" },
      ],
      befehl: (o) => ["ngrams", "-n", String(o.n), "--top", String(o.top)].concat(o.bloecke ? ["--blocks"] : []),
      json: true,
      zeigen(ergebnis, ziel) {
        const d = JSON.parse(ergebnis.text);
        ziel.append(W.el("p", { text: d.total + " " + d.n + "-Gramme " + (d.overlapping ? "überlappend" : "in Blöcken") +
          " gezählt, " + d.distinct + " verschiedene." }));
        ziel.append(W.tabelle("N-Gramme", ["Platz", "N-Gramm", "Anzahl", "Anteil"],
          d.ngrams.map((g, i) => [i + 1, g.ngram, g.count, W.prozent(g.share)]), "ngramme"));
      },
      formen: [{ name: "JSON", datei: "ngramme.json", art: "application/json", eigene: true },
               { name: "CSV", datei: "ngramme.csv", art: "text/csv", args: ["--csv"] }],
    },
    {
      id: "kennzahlen",
      titel: "Kennzahlen",
      befehl: () => ["stats"],
      json: true,
      async zeigen(ergebnis, ziel) {
        const d = JSON.parse(ergebnis.text);
        const s = await kennzahlSaetze();
        ziel.append(W.tabelle("Kennzahlen", ["Kennzahl", "Wert", "Bedeutung"],
          kennzahlen.map((k) => [s[k] ? s[k].name : k,
            W.el("span", { "data-kennzahl": k, text: W.zahl(d[k]) }), s[k] ? s[k].satz : ""]), "kennzahlen"));
      },
      formen: [{ name: "JSON", datei: "kennzahlen.json", art: "application/json", eigene: true }],
    },
    {
      id: "perioden",
      titel: "Perioden",
      befehl: () => ["stats"],
      json: true,
      zeigen(ergebnis, ziel) {
        const d = JSON.parse(ergebnis.text);
        const hoechster = Math.max(0, ...d.periods.map((p) => p.ioc || 0), d.iocReference);
        ziel.append(W.el("p", { class: "hinweis", text: "Mittlere Koinzidenz der Spalten je Periode; bei der Länge eines Vigenère-Schlüssels und ihren Vielfachen steigt sie auf den Wert der Sprache (" + W.zahl(d.iocReference) + ")." }));
        ziel.append(W.tabelle("Perioden", ["Periode", "Koinzidenz"],
          d.periods.map((p) => [p.period, W.balken(p.ioc, hoechster, W.zahl(p.ioc))]), "perioden"));
      },
      formen: [{ name: "JSON", datei: "kennzahlen.json", art: "application/json", eigene: true }],
    },
    {
      id: "caesar",
      titel: "Caesar-Verschiebung",
      befehl: () => ["stats"],
      json: true,
      zeigen(ergebnis, ziel) {
        const d = JSON.parse(ergebnis.text);
        const k = d.caesar.shift;
        ziel.append(W.el("p", null, "Beste Verschiebung: ",
          W.el("strong", { "data-wert": "caesar-verschiebung", text: k === null ? "kein Wert" : String(k) }),
          k === null ? "" : " (Schlüsselbuchstabe " + ALPHABET[k] + ", kleinstes Chi-Quadrat)"));
        const werte = d.caesar.chiSquares.filter((x) => x !== null);
        const hoechster = werte.length ? Math.max(...werte) : 0;
        ziel.append(W.tabelle("Chi-Quadrat je Verschiebung", ["Verschiebung", "Chi-Quadrat"],
          d.caesar.chiSquares.map((x, j) => [j + " (" + ALPHABET[j] + ")", W.balken(x, hoechster, W.zahl(x))]), "caesar"));
      },
      formen: [{ name: "JSON", datei: "kennzahlen.json", art: "application/json", eigene: true }],
    },
    {
      id: "kasiski",
      titel: "Kasiski-Test",
      einzeln: true,
      optionen: [
        { id: "n", name: "Länge L", typ: "number", min: 3, max: 8, wert: 3 },
        { id: "top", name: "die ersten K (0: alle)", typ: "number", min: 0, wert: 20 },
        { id: "periode", name: "größte Periode P", typ: "number", min: 2, wert: 20 },
      ],
      befehl: (o) => ["kasiski", "-n", String(o.n), "--top", String(o.top), "--max-period", String(o.periode)],
      json: true,
      zeigen(ergebnis, ziel) {
        const d = JSON.parse(ergebnis.text);
        ziel.append(W.el("p", { text: d.letters + " Buchstaben, " + d.distances + " Abstände zwischen Wiederholungen der Länge " + d.length + "." }));
        ziel.append(W.tabelle("Wiederholungen", ["Folge", "Stellen", "Abstände"],
          d.repeats.map((r) => [r.ngram, gekuerzt(r.positions), gekuerzt(r.distances)]), "kasiski"));
        const hoechster = Math.max(0, ...d.factors.map((f) => f.distances));
        ziel.append(W.tabelle("Teiler der Abstände", ["Periode", "teilt Abstände"],
          d.factors.map((f) => [f.period, W.balken(f.distances, hoechster, String(f.distances))]), "faktoren"));
      },
      formen: [{ name: "JSON", datei: "kasiski.json", art: "application/json", eigene: true },
               { name: "CSV", datei: "kasiski.csv", art: "text/csv", args: ["--csv"] }],
    },
    {
      id: "erkennen",
      titel: "Art der Verschlüsselung",
      befehl: () => ["identify"],
      json: true,
      zeigen(ergebnis, ziel) {
        const d = JSON.parse(ergebnis.text);
        ziel.append(W.el("p", null, "Wahrscheinlich: ", W.el("strong", { "data-wert": "art", "data-art": d.kind, text: art[d.kind] || d.kind }),
          d.period ? " mit der Periode " + d.period : "", "."));
        ziel.append(W.tabelle("Kennzahlen der Einschätzung", ["Kennzahl", "Wert"],
          Object.entries(d.figures || {}).map(([k, v]) => [kennzahl[k] || k, typeof v === "number" ? W.zahl(v) : "kein Wert"])));
      },
      formen: [{ name: "JSON", datei: "art.json", art: "application/json", eigene: true }],
    },
  ];

  // The German names of the figures that identify judges by.
  const kennzahl = {
    letters: "Buchstaben",
    ioc: "Koinzidenzindex",
    chiSquarePerLetter: "Chi-Quadrat je Buchstabe",
    quadgramPerLetter: "Quadgramme je Quadgramm",
    period: "Periode mit dem größten Anstieg",
    periodIoc: "Koinzidenz der Spalten dieser Periode",
    periodRise: "Anstieg in den Spalten",
  };

  // How the key of a solver reads on the page; a solver without an entry shows its key as
  // decrypt takes it.
  const keyShown = {
    caesar: (d) => d.key + " (" + d.keyLetter + ")",
    vigenere: (d) => d.key + " (Periode " + d.period + (d.periodGiven ? ", vorgegeben" : ", gefunden") + ")",
    beaufort: (d) => d.key + " (Periode " + d.period + (d.periodGiven ? ", vorgegeben" : ", gefunden") + ")",
    autokey: (d) => d.key + " (Schlüsselwort von " + d.keywordLength + " Buchstaben" + (d.keywordLengthGiven ? ", vorgegeben" : ", gefunden") + ")",
    substitution: (d) => d.key,
    affine: (d) => "a = " + d.key.a + ", b = " + d.key.b,
    transposition: (d) => d.key.join(" ") + " (" + d.columns + " Spalten)",
  };
  // The form fields of the options that solve reads.
  const fieldOf = { "--period": "periode", "--columns": "spalten", "--seed": "startwert", "--seconds": "sekunden" };

  // The solvers of `solve` as letterstat-cli lists them (--ciphers): their German names, the
  // fields of the options they read, their default time and how their key reads.
  const loeser = [];
  async function loeserLaden() {
    const listed = await W.ausfuehren(["--ciphers"], true, null, { namen: [], files: {}, input: "" });
    for (const c of listed.status === 0 ? JSON.parse(listed.text) : []) {
      if (!c.solve) continue;
      const shown = keyShown[c.name] || ((d) => d.keyText);
      loeser.push({ art: c.name, name: c.germanName, felder: c.solve.options.map((o) => fieldOf[o]),
                    sekunden: c.solve.seconds, schluessel: (d) => d.key === null ? "kein Wert" : shown(d) });
    }
    return loeser;
  }

  return { liste, loeser, loeserLaden, ALPHABET };
})();
