"use strict";
// Wires the page: text input, the window's commands, the analyses, the solvers, the workbench
// and the report, all through letterstat.run.
(function () {
  const W = Werkzeug;
  const A = Analysen;
  const $ = (id) => document.getElementById(id);
  const text = Textbereich.einrichten($("text"));

  // ---- Text, files and the character count ----
  let bloeckeAktiv = false;
  // The plaintext shown in the page is cut here: laying out millions of letters would hold the page
  // for seconds, and the download has it all.
  const GezeigteBuchstaben = 20000;

  function zeichenZaehlen() {
    const t = text.value;
    let n = t.length;
    for (let i = 0; i < t.length; ++i) {
      const c = t.charCodeAt(i);
      if (c >= 0xd800 && c <= 0xdbff) { --n; ++i; }
    }
    $("zeichen").textContent = n + " Zeichen";
  }
  function korpusZeigen() {
    const d = W.quelle.dateien;
    $("korpus").textContent = d ? "Korpus aus " + d.length + " Dateien: " + d.map((x) => x.name).join(", ") +
      ". Die Auswertungen zählen sie wie letterstat-cli als ein Korpus; eine Änderung im Textfeld macht daraus einen Text." : "";
  }
  // A text of megabytes lays out several times faster unwrapped, above all one without blanks,
  // as the cleaned text is.
  const langerText = 200000;
  function textSetzen(neu) {
    text.classList.toggle("ungebrochen", neu.length > langerText);
    text.value = neu;
    zeichenZaehlen();
  }
  $("text-name").addEventListener("click", () => text.focus());
  text.addEventListener("input", () => {
    if (W.quelle.dateien) { W.quelle.dateien = null; korpusZeigen(); }
    bloeckeAktiv = false;
    zeichenZaehlen();
  });

  async function dateienLaden(liste) {
    const dateien = Array.from(liste);
    if (!dateien.length) return;
    const gelesen = [];
    const vergeben = new Set();
    for (const datei of dateien) {
      // Names as letterstat-cli gets them: unique, never taken for an option.
      let name = datei.name.replace(/[/\\]/g, "_") || "datei.txt";
      if (name.startsWith("-")) name = "./" + name;
      for (let i = 2; vergeben.has(name); ++i) name = i + "-" + datei.name;
      vergeben.add(name);
      gelesen.push({ name: name, text: await W.dateiLesen(datei) });
    }
    W.quelle.dateien = gelesen.length > 1 ? gelesen : null;
    bloeckeAktiv = false;
    textSetzen(gelesen.map((d) => d.text).join("\n"));
    korpusZeigen();
    W.fehlerZeigen("");
  }
  $("datei-oeffnen").addEventListener("click", () => $("datei-wahl").click());
  $("datei-wahl").addEventListener("change", async (e) => {
    await dateienLaden(e.target.files);
    e.target.value = "";
  });
  let ziehen = 0;
  document.addEventListener("dragenter", (e) => {
    if (e.dataTransfer && Array.from(e.dataTransfer.types).includes("Files")) { ++ziehen; $("ablage").hidden = false; }
  });
  document.addEventListener("dragleave", () => { if (--ziehen <= 0) { ziehen = 0; $("ablage").hidden = true; } });
  document.addEventListener("dragover", (e) => e.preventDefault());
  document.addEventListener("drop", (e) => {
    e.preventDefault();
    ziehen = 0;
    $("ablage").hidden = true;
    if (e.dataTransfer && e.dataTransfer.files.length) dateienLaden(e.dataTransfer.files);
  });

  // Runs an action of a button, showing a failure's message; the button is busy meanwhile.
  function knopf(id, aktion) {
    const k = $(id);
    k.addEventListener("click", async () => {
      k.setAttribute("aria-busy", "true");
      W.fehlerZeigen("");
      try {
        await aktion(k);
        W.melden("Fertig: " + k.textContent + ".");
      } catch (e) { W.fehlerZeigen(e.message); } finally { k.removeAttribute("aria-busy"); }
    });
  }

  // Download buttons for the forms of a result: eigene = the bytes shown, else a new run with args.
  function formenLeiste(formen, befehl, einzeln, ergebnis) {
    const leiste = W.el("div", { class: "leiste formen" });
    for (const f of formen) {
      const k = W.el("button", { type: "button", class: "speichern", text: f.name + " speichern" });
      k.addEventListener("click", async () => {
        try {
          const bytes = f.eigene ? ergebnis.stdout : W.pruefen(await W.ausfuehren(befehl.concat(f.args), einzeln)).stdout;
          W.speichern(bytes, f.datei, f.art);
        } catch (e) { W.fehlerZeigen(e.message); }
      });
      leiste.append(k);
    }
    return leiste;
  }

  // ---- The window's commands ----
  knopf("bereinigen", async () => {
    const d = JSON.parse(W.pruefen(await W.ausfuehren(["clean", "--json"], true)).text);
    W.quelle.dateien = null;
    korpusZeigen();
    bloeckeAktiv = false;
    textSetzen(d.text);
  });
  knopf("bloecke", async () => {
    const d = JSON.parse(W.pruefen(await W.ausfuehren([bloeckeAktiv ? "clean" : "blocks", "--json"], true)).text);
    W.quelle.dateien = null;
    korpusZeigen();
    textSetzen(d.text);
    bloeckeAktiv = !bloeckeAktiv;
  });
  knopf("haeufigkeit", async () => {
    const befehl = ["freq"];
    const ergebnis = W.pruefen(await W.ausfuehren(befehl.concat("--json"), true));
    const d = JSON.parse(ergebnis.text);
    const ziel = $("ergebnis-haeufigkeit");
    ziel.textContent = "";
    const rang = (c) => { const i = d.ranking.indexOf(c); return i < 0 ? "" : i + 1; };
    ziel.append(W.el("h3", { text: "Häufigkeitsverteilung" }),
      W.el("p", { text: d.charTotal + " Zeichen gezählt." }),
      W.tabelle("Buchstaben", ["Buchstabe", "Anzahl", "Anteil", "Rang"],
        Array.from(A.ALPHABET, (c) => [c, d.counts[c], d.shares[c], rang(c)]), "buchstaben"),
      W.el("p", { class: "rangfolge", text: "Rangfolge: " + d.ranking.join(" ") }),
      formenLeiste([{ name: "JSON", datei: "haeufigkeit.json", art: "application/json", eigene: true },
                    { name: "CSV", datei: "haeufigkeit.csv", art: "text/csv", args: ["--csv"] }], befehl, true, ergebnis));
  });
  knopf("bigramme", async () => {
    const befehl = ["bigrams"];
    const ergebnis = W.pruefen(await W.ausfuehren(befehl.concat("--json"), true));
    const d = JSON.parse(ergebnis.text);
    const zeigen = (b) => b === "" ? "(leer)" : b.replace(/ /g, "␣").replace(/\n/g, "\\n").replace(/\t/g, "\\t");
    const ziel = $("ergebnis-bigramme");
    ziel.textContent = "";
    ziel.append(W.el("h3", { text: "Bigramme" }),
      W.tabelle("Die zehn Bigramm-Plätze", ["Platz", "Bigramm", "Anzahl"],
        d.places.map((p, i) => [i + 1, zeigen(p.bigram), p.count]), "bigrammplaetze"),
      formenLeiste([{ name: "JSON", datei: "bigramme.json", art: "application/json", eigene: true },
                    { name: "CSV", datei: "bigramme.csv", art: "text/csv", args: ["--csv"] }], befehl, true, ergebnis));
  });

  // ---- Enciphering: its results go into the text area as the window's commands put theirs ----
  CipherSection.setup((neu) => {
    W.quelle.dateien = null;
    korpusZeigen();
    bloeckeAktiv = false;
    textSetzen(neu);
  });

  // ---- The analyses, built from their list ----
  const analysen = $("analysen");
  const alle = W.el("button", { type: "button", id: "alle-auswerten", "data-braucht-laufzeit": "" }, "Alle auswerten");
  analysen.append(W.el("div", { class: "leiste" }, alle));
  const auswerter = [];
  for (const a of A.liste) {
    const titelId = "titel-" + a.id;
    const form = W.el("form", { class: "formular", "aria-labelledby": titelId });
    const felder = {};
    for (const o of a.optionen || []) {
      const id = a.id + "-" + o.id;
      const feld = W.el("input", { id: id, type: o.typ });
      if (o.typ === "checkbox") { if (o.wert) feld.checked = true; }
      else { feld.value = o.wert; feld.setAttribute("inputmode", "numeric"); }
      if (o.min !== undefined) feld.min = o.min;
      if (o.max !== undefined) feld.max = o.max;
      felder[o.id] = feld;
      form.append(W.el("div", { class: "feldgruppe" + (o.typ === "checkbox" ? " haken" : "") },
        W.el("label", { for: id, text: o.name }), feld));
    }
    const los = W.el("button", { type: "submit", "data-braucht-laufzeit": "", "aria-describedby": titelId, text: "Auswerten" });
    form.append(W.el("div", { class: "leiste" }, los));
    const ziel = W.el("div", { class: "ergebnis", id: "ergebnis-" + a.id });
    analysen.append(W.el("section", { class: "analyse kasten", id: "analyse-" + a.id, "aria-labelledby": titelId },
      W.el("h3", { id: titelId, text: a.titel }), form, ziel));
    const auswerten = async () => {
      const werte = {};
      for (const [k, f] of Object.entries(felder)) werte[k] = f.type === "checkbox" ? f.checked : f.value;
      const befehl = a.befehl(werte);
      ziel.setAttribute("aria-busy", "true");
      try {
        const ergebnis = W.pruefen(await W.ausfuehren(a.json ? befehl.concat("--json") : befehl, a.einzeln));
        const neu = W.el("div");
        await a.zeigen(ergebnis, neu, werte);
        neu.append(formenLeiste(a.formen || [], befehl, a.einzeln, ergebnis));
        ziel.replaceChildren(...neu.childNodes);
        W.melden("Fertig: " + a.titel + ".");
      } catch (e) {
        ziel.replaceChildren(W.el("p", { class: "fehler", text: e.message }));
      } finally { ziel.removeAttribute("aria-busy"); }
    };
    form.addEventListener("submit", (e) => { e.preventDefault(); auswerten(); });
    auswerter.push(auswerten);
  }
  alle.addEventListener("click", () => Promise.all(auswerter.map((f) => f())));

  // ---- Solving ----
  const art = $("loeser-art");
  function loeserFelder() {
    const l = A.loeser.find((x) => x.art === art.value);
    if (!l) return;
    for (const g of document.querySelectorAll("#loeser [data-fuer]")) {
      g.hidden = !l.felder.includes(g.dataset.fuer);
    }
    if (l.sekunden) $("loeser-sekunden").value = String(l.sekunden);
  }
  art.addEventListener("change", loeserFelder);
  // The solvers come from letterstat-cli once it has loaded.
  async function loeserZeigen() {
    for (const l of await A.loeserLaden()) art.append(W.el("option", { value: l.art, text: l.name }));
    loeserFelder();
  }

  let laufend = null;
  // Runs solve ART on the current text with a progress indication until done or aborted.
  async function loesen(artName, zusatz, sekunden, eigeneEingabe) {
    if (laufend) laufend.abort();
    const steuerung = new AbortController();
    laufend = steuerung;
    const balken = $("fortschritt-balken");
    const anzeige = $("fortschritt-text");
    $("fortschritt").hidden = false;
    $("abbrechen").disabled = false;
    const beginn = performance.now();
    const ticken = () => {
      const t = (performance.now() - beginn) / 1000;
      if (sekunden) {
        balken.max = sekunden;
        balken.value = Math.min(t, sekunden);
        anzeige.textContent = "Läuft: " + t.toFixed(1).replace(".", ",") + " von " + String(sekunden).replace(".", ",") + " s";
      } else {
        balken.removeAttribute("value");
        anzeige.textContent = "Läuft: " + t.toFixed(1).replace(".", ",") + " s";
      }
    };
    ticken();
    const uhr = setInterval(ticken, 200);
    try {
      const befehl = ["solve", artName].concat(zusatz);
      const ergebnis = W.pruefen(await W.ausfuehren(befehl.concat("--json"), false, steuerung.signal, eigeneEingabe));
      W.melden("Fertig: Lösen.");
      anzeige.textContent = "Fertig nach " + ((performance.now() - beginn) / 1000).toFixed(1).replace(".", ",") + " s.";
      return ergebnis;
    } catch (e) {
      if (e && e.name === "AbortError") { anzeige.textContent = "Abgebrochen."; return null; }
      anzeige.textContent = "";
      throw e;
    } finally {
      clearInterval(uhr);
      balken.max = 1;
      balken.value = 1;
      if (laufend === steuerung) { laufend = null; $("abbrechen").disabled = true; }
    }
  }
  $("abbrechen").addEventListener("click", () => { if (laufend) laufend.abort(); });

  function loeserOptionen(l) {
    const zusatz = [];
    const wert = (id) => $(id).value.trim();
    if (l.felder.includes("periode") && wert("loeser-periode")) zusatz.push("--period", wert("loeser-periode"));
    if (l.felder.includes("spalten") && wert("loeser-spalten")) zusatz.push("--columns", wert("loeser-spalten"));
    if (l.felder.includes("startwert") && wert("loeser-startwert")) zusatz.push("--seed", wert("loeser-startwert"));
    let sekunden = 0;
    if (l.felder.includes("sekunden")) {
      sekunden = Number(wert("loeser-sekunden") || String(l.sekunden));
      zusatz.push("--seconds", String(sekunden));
    }
    return { zusatz, sekunden };
  }

  $("loeser").addEventListener("submit", async (e) => {
    e.preventDefault();
    const l = A.loeser.find((x) => x.art === art.value);
    const { zusatz, sekunden } = loeserOptionen(l);
    const ziel = $("ergebnis-loesen");
    W.fehlerZeigen("");
    try {
      const ergebnis = await loesen(l.art, zusatz, sekunden);
      if (!ergebnis) return;
      const d = JSON.parse(ergebnis.text);
      const klartext = d.plaintext || "";
      ziel.replaceChildren(
        W.el("h3", { text: l.name + ": Ergebnis" }),
        W.el("p", null, "Schlüssel: ", W.el("strong", { class: "mono", "data-wert": "schluessel", text: l.schluessel(d) })),
        W.el("p", { text: "Bewertung: " + W.zahl(d.score) + " bei " + d.letters + " Buchstaben." }),
        W.el("h4", { text: "Klartext in Fünferblöcken" }),
        W.el("p", { class: "bloecke mono", "data-wert": "klartext", tabindex: "0", text: W.fuenferBloecke(klartext.slice(0, GezeigteBuchstaben)) }),
        klartext.length > GezeigteBuchstaben
          ? W.el("p", { class: "hinweis", text: "Gezeigt sind die ersten " + GezeigteBuchstaben.toLocaleString("de-DE") + " von " +
              klartext.length.toLocaleString("de-DE") + " Buchstaben; den ganzen Klartext enthält die JSON-Datei." })
          : "",
        formenLeiste([{ name: "JSON", datei: "loesung-" + l.art + ".json", art: "application/json", eigene: true }],
          [], false, ergebnis));
      // The found key into "Verschlüsseln", where "Entschlüsseln" is then one key press away.
      if (d.keyText && CipherSection.has(l.art)) {
        const uebernehmen = W.el("button", { type: "button", id: "schluessel-uebernehmen", text: "Schlüssel übernehmen" });
        uebernehmen.addEventListener("click", () => CipherSection.takeKey(l.art, d.keyText));
        ziel.querySelector("[data-wert=schluessel]").parentElement.after(W.el("div", { class: "leiste" }, uebernehmen));
      }
    } catch (err) {
      ziel.replaceChildren(W.el("p", { class: "fehler", text: err.message }));
    }
  });

  // ---- Workbench and report, each its own page in a frame ----
  function rahmenZeigen(rahmen, html) {
    rahmen.hidden = false;
    rahmen.srcdoc = html;
  }
  function werkbankBefehl() {
    return ["workbench", "--seed", $("loeser-startwert").value.trim() || "1", "--seconds", "0.1"];
  }
  let werkbankText = null;
  knopf("werkbank-zeigen", async () => {
    werkbankText = W.eingabe(true);
    const ergebnis = W.pruefen(await W.ausfuehren(werkbankBefehl(), true, null, werkbankText));
    // Marks the page as framed here, so that "Automatisch lösen" asks this page's solver.
    rahmenZeigen($("werkbank"), ergebnis.text.replace('<html lang="de">', '<html lang="de" data-eingebettet="letterstat">'));
  });
  knopf("werkbank-laden", async () => {
    W.speichern(W.pruefen(await W.ausfuehren(werkbankBefehl().slice(0, 3), true)).stdout, "werkbank.html", "text/html");
  });
  window.addEventListener("message", async (e) => {
    const rahmen = $("werkbank");
    if (e.source !== rahmen.contentWindow || !e.data || e.data.art !== "letterstat-loesen") return;
    const antwort = { art: "letterstat-schluessel", schluessel: null, meldung: "" };
    try {
      const sekunden = Number($("loeser-sekunden").value.trim() || "2");
      const ergebnis = await loesen("substitution", ["--seed", $("loeser-startwert").value.trim() || "1",
        "--seconds", String(sekunden)], sekunden, werkbankText);
      if (ergebnis) antwort.schluessel = JSON.parse(ergebnis.text).key;
      else antwort.meldung = "Abgebrochen.";
    } catch (err) { antwort.meldung = err.message; }
    if (rahmen.contentWindow) rahmen.contentWindow.postMessage(antwort, "*");
  });

  let bericht = null;
  knopf("bericht-zeigen", async () => {
    bericht = W.pruefen(await W.ausfuehren(["report"], false));
    rahmenZeigen($("bericht"), bericht.text);
    $("bericht-drucken").disabled = false;
    $("bericht-laden").disabled = false;
  });
  $("bericht-drucken").addEventListener("click", () => $("bericht").contentWindow.print());
  $("bericht-laden").addEventListener("click", () => { if (bericht) W.speichern(bericht.stdout, "bericht.html", "text/html"); });
  for (const id of ["werkbank", "bericht"]) {
    const rahmen = $(id);
    rahmen.addEventListener("load", () => {
      const doc = rahmen.contentDocument;
      if (doc && doc.documentElement) rahmen.style.height = Math.max(400, doc.documentElement.scrollHeight + 20) + "px";
    });
  }

  // ---- Loading state ----
  const knoepfe = Array.from(document.querySelectorAll("[data-braucht-laufzeit]"));
  for (const k of knoepfe) k.disabled = true;
  zeichenZaehlen();
  const laden = $("ladezustand");
  if (!window.letterstat) {
    laden.textContent = "Die Auswertung fehlt: letterstat-runtime.js wurde nicht geladen.";
    laden.classList.add("fehler");
    return;
  }
  window.letterstat.ready.then(async () => {
    await loeserZeigen();
    for (const k of knoepfe) k.disabled = false;
    laden.textContent = "Bereit.";
    laden.classList.add("bereit");
    document.documentElement.dataset.bereit = "ja";
  }, (e) => {
    laden.textContent = "Die Auswertung ließ sich nicht laden: " + (e && e.message ? e.message : e);
    laden.classList.add("fehler");
  });
})();
