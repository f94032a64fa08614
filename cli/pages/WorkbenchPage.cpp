#include "cli/pages/WorkbenchPage.h"

#include <nlohmann/json.hpp>

namespace letterstat::cli {

namespace {

using OrderedJson = nlohmann::ordered_json;

constexpr const char* Head = R"html(<!DOCTYPE html>
<html lang="de">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Werkbank: einfache Substitution brechen</title>
<style>
body { font-family: "Liberation Sans", Arial, sans-serif; margin: 1.5em auto; max-width: 62em;
       padding: 0 1em; color: #111; line-height: 1.4; }
h1 { font-size: 1.5em; margin-bottom: 0.2em; }
h2 { font-size: 1.15em; margin: 1.4em 0 0.5em; border-bottom: 1px solid #999; }
.hinweis { color: #333; }
.knoepfe { display: flex; flex-wrap: wrap; gap: 0.6em; margin: 0.6em 0; }
button { font: inherit; padding: 0.35em 0.9em; border: 1px solid #345; border-radius: 4px;
         background: #eef3f8; cursor: pointer; }
button:hover { background: #dde7f1; }
button:focus-visible, input:focus-visible { outline: 3px solid #d60; outline-offset: 2px; }
.schluessel { display: grid; grid-template-columns: repeat(13, 3.2em); gap: 0.5em 0.4em; }
.feld { display: flex; flex-direction: column; align-items: center; }
.feld label { font-family: "Liberation Mono", monospace; font-weight: bold; }
.feld input { width: 2em; text-align: center; font: 1.1em "Liberation Mono", monospace;
              text-transform: uppercase; padding: 0.15em 0; border: 1px solid #678; }
.feld input.doppelt { border: 2px solid #c00; background: #fdd; }
#doppelt { color: #a00; min-height: 1.4em; }
.text { font-family: "Liberation Mono", monospace; font-size: 1.05em; }
.zeile { margin-bottom: 0.7em; break-inside: avoid; }
.geheim { color: #555; white-space: pre; }
.klar { white-space: pre; font-weight: bold; }
.offen { color: #888; font-weight: normal; font-style: italic; }
.hinweis-gekuerzt { color: #555; font-style: italic; }
.diagramm { border-collapse: collapse; }
.diagramm td, .diagramm th { padding: 0.05em 0.4em; font-size: 0.92em; }
.diagramm th { text-align: left; }
.diagramm .buchstabe { font-family: "Liberation Mono", monospace; font-weight: bold; }
.balken { height: 0.8em; display: inline-block; vertical-align: middle;
          print-color-adjust: exact; -webkit-print-color-adjust: exact; }
.balken.geheimtext { background: #2a6fb0; }
.balken.referenz { background: #d9822b; }
.balkenfeld { width: 12em; }
.anteil { text-align: right; font-variant-numeric: tabular-nums; }
.ngramme { display: flex; flex-wrap: wrap; gap: 2.5em; }
.ngramme table { border-collapse: collapse; }
.ngramme td, .ngramme th { padding: 0.1em 0.6em; border-bottom: 1px solid #ddd; }
.ngramme td.mono { font-family: "Liberation Mono", monospace; }
@media print {
  .knoepfe, .hinweis-tasten { display: none; }
  body { margin: 0; max-width: none; font-size: 10pt; }
  .feld input { border: 1px solid #000; }
  section { break-inside: avoid; }
  .text section, .zeile { break-inside: avoid; }
}
@page { size: A4; margin: 15mm; }
</style>
</head>
<body>
<h1>Werkbank: einfache Substitution brechen</h1>
<p class="hinweis">Tragen Sie zu jedem Geheimbuchstaben den Klartextbuchstaben ein, für den er
steht. Die Entschlüsselung unter dem Geheimtext folgt jeder Eingabe; Buchstaben ohne Zuordnung
bleiben als <span class="offen">Geheimbuchstaben</span> stehen.</p>
<p class="hinweis hinweis-tasten">Mit der Tabulatortaste gelangen Sie von Feld zu Feld und zu den
Knöpfen.</p>
<section aria-labelledby="titel-schluessel">
<h2 id="titel-schluessel">Schlüssel: Geheimbuchstabe → Klartextbuchstabe</h2>
<div class="knoepfe">
<button type="button" id="vorschlag">Vorschlag nach Häufigkeit</button>
<button type="button" id="loesen">Automatisch lösen</button>
<button type="button" id="zuruecksetzen">Zurücksetzen</button>
</div>
<div class="schluessel" id="schluessel">
)html";

constexpr const char* Middle = R"html(</div>
<p id="doppelt" role="status" aria-live="polite"></p>
</section>
<section aria-labelledby="titel-diagramm">
<h2 id="titel-diagramm">Häufigkeiten: Geheimtext neben Deutsch, beide nach Anteil geordnet</h2>
<table class="diagramm" id="diagramm">
<thead><tr><th>Rang</th><th colspan="3">Geheimtext</th><th colspan="3" id="referenzname">Deutsch</th></tr></thead>
<tbody></tbody>
</table>
</section>
<section aria-labelledby="titel-ngramme">
<h2 id="titel-ngramme">Häufigste Bi- und Trigramme des Geheimtextes</h2>
<div class="ngramme">
<table id="bigramme"><thead><tr><th>Bigramm</th><th>Anzahl</th><th>gelesen als</th></tr></thead><tbody></tbody></table>
<table id="trigramme"><thead><tr><th>Trigramm</th><th>Anzahl</th><th>gelesen als</th></tr></thead><tbody></tbody></table>
</div>
</section>
<section aria-labelledby="titel-text">
<h2 id="titel-text">Geheimtext und Entschlüsselung</h2>
<div class="text" id="text"></div>
<p class="hinweis-gekuerzt" id="gekuerzt" hidden></p>
</section>
)html";

constexpr const char* Script = R"js(<script>
"use strict";
(function () {
  const daten = JSON.parse(document.getElementById("daten").textContent);
  const ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const felder = Array.from(ALPHABET, (c) => document.getElementById("k-" + c));

  function anteilText(x) { return (x * 100).toFixed(2).replace(".", ",") + " %"; }

  function zuordnung() {
    const schluessel = {};
    felder.forEach((feld, i) => { if (feld.value) schluessel[ALPHABET[i]] = feld.value; });
    return schluessel;
  }

  // Appends the reading of cipher letters to a parent: assigned ones as plain letters, the
  // others as cipher letters in their own style.
  function lesen(eltern, buchstaben, schluessel) {
    let offen = "";
    let klar = "";
    const fertig = () => {
      if (klar) { eltern.appendChild(document.createTextNode(klar)); klar = ""; }
      if (offen) {
        const s = document.createElement("span");
        s.className = "offen";
        s.textContent = offen;
        eltern.appendChild(s);
        offen = "";
      }
    };
    for (const c of buchstaben) {
      const p = schluessel[c];
      if (c === " ") { if (offen) fertig(); klar += " "; }
      else if (p) { if (offen) fertig(); klar += p; }
      else { if (klar) fertig(); offen += c; }
    }
    fertig();
  }

  const zeilen = [];
  function textAufbauen() {
    const ziel = document.getElementById("text");
    const proZeile = 50;
    for (let start = 0; start < daten.geheimtext.length; start += proZeile) {
      const stueck = daten.geheimtext.slice(start, start + proZeile).replace(/(.{5})(?=.)/g, "$1 ");
      const zeile = document.createElement("div");
      zeile.className = "zeile";
      const g = document.createElement("div");
      g.className = "geheim";
      g.textContent = stueck;
      const k = document.createElement("div");
      k.className = "klar";
      zeile.append(g, k);
      ziel.appendChild(zeile);
      zeilen.push({ stueck: stueck, klar: k });
    }
    if (daten.buchstaben > daten.geheimtext.length) {
      const hinweis = document.getElementById("gekuerzt");
      hinweis.textContent = "Gezeigt sind die ersten " + daten.geheimtext.length + " von " +
        daten.buchstaben + " Buchstaben; die Häufigkeiten gelten für alle.";
      hinweis.hidden = false;
    }
  }

  function diagrammAufbauen() {
    const summe = daten.anzahlen.reduce((a, b) => a + b, 0);
    const geheim = Array.from(ALPHABET, (c, i) => [c, summe ? daten.anzahlen[i] / summe : 0]);
    const deutsch = Array.from(ALPHABET, (c, i) => [c, daten.referenz.anteile[i]]);
    const ordnen = (a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : 1);
    geheim.sort(ordnen);
    deutsch.sort(ordnen);
    const hoechster = Math.max(geheim[0][1], deutsch[0][1]) || 1;
    document.getElementById("referenzname").textContent = "Referenz " + daten.referenz.name;
    const koerper = document.querySelector("#diagramm tbody");
    const zelle = (zeile, text, klasse) => {
      const td = document.createElement("td");
      if (klasse) td.className = klasse;
      if (text !== undefined) td.textContent = text;
      zeile.appendChild(td);
      return td;
    };
    const balken = (td, anteil, art) => {
      const b = document.createElement("span");
      b.className = "balken " + art;
      b.style.width = (anteil / hoechster * 100).toFixed(1) + "%";
      td.appendChild(b);
    };
    for (let r = 0; r < 26; ++r) {
      const zeile = document.createElement("tr");
      zelle(zeile, String(r + 1));
      zelle(zeile, geheim[r][0], "buchstabe");
      balken(zelle(zeile, undefined, "balkenfeld"), geheim[r][1], "geheimtext");
      zelle(zeile, anteilText(geheim[r][1]), "anteil");
      zelle(zeile, deutsch[r][0], "buchstabe");
      balken(zelle(zeile, undefined, "balkenfeld"), deutsch[r][1], "referenz");
      zelle(zeile, anteilText(deutsch[r][1]), "anteil");
      koerper.appendChild(zeile);
    }
    return { geheim: geheim.map((e) => e[0]), deutsch: deutsch.map((e) => e[0]) };
  }

  function ngrammeZeigen(id, liste, schluessel) {
    const koerper = document.querySelector("#" + id + " tbody");
    koerper.textContent = "";
    for (const eintrag of liste) {
      const zeile = document.createElement("tr");
      const g = document.createElement("td");
      g.className = "mono";
      g.textContent = eintrag.ngramm;
      const n = document.createElement("td");
      n.textContent = String(eintrag.anzahl);
      const k = document.createElement("td");
      k.className = "mono";
      lesen(k, eintrag.ngramm, schluessel);
      zeile.append(g, n, k);
      koerper.appendChild(zeile);
    }
  }

  function doppelteMarkieren() {
    const nutzer = {};
    felder.forEach((feld, i) => {
      if (feld.value) (nutzer[feld.value] = nutzer[feld.value] || []).push(ALPHABET[i]);
    });
    const meldungen = [];
    felder.forEach((feld) => {
      const doppelt = feld.value !== "" && nutzer[feld.value].length > 1;
      feld.classList.toggle("doppelt", doppelt);
      if (doppelt) feld.setAttribute("aria-invalid", "true");
      else feld.removeAttribute("aria-invalid");
    });
    for (const p of Object.keys(nutzer).sort()) {
      if (nutzer[p].length > 1) meldungen.push(p + " (für " + nutzer[p].join(", ") + ")");
    }
    document.getElementById("doppelt").textContent =
      meldungen.length ? "Mehrfach vergeben: " + meldungen.join("; ") : "";
  }

  function aktualisieren() {
    const schluessel = zuordnung();
    for (const z of zeilen) {
      z.klar.textContent = "";
      lesen(z.klar, z.stueck, schluessel);
    }
    ngrammeZeigen("bigramme", daten.bigramme, schluessel);
    ngrammeZeigen("trigramme", daten.trigramme, schluessel);
    doppelteMarkieren();
  }

  function setzen(schluessel) {
    felder.forEach((feld, i) => { feld.value = schluessel[ALPHABET[i]] || ""; });
    aktualisieren();
  }

  textAufbauen();
  const raenge = diagrammAufbauen();
  felder.forEach((feld) => {
    feld.addEventListener("input", () => {
      const buchstaben = feld.value.toUpperCase().replace(/[^A-Z]/g, "");
      feld.value = buchstaben.slice(-1);
      aktualisieren();
    });
  });
  document.getElementById("vorschlag").addEventListener("click", () => {
    const schluessel = {};
    raenge.geheim.forEach((c, r) => { schluessel[c] = raenge.deutsch[r]; });
    setzen(schluessel);
  });
  document.getElementById("loesen").addEventListener("click", () => {
    const schluessel = {};
    Array.from(daten.loesung).forEach((p, i) => { schluessel[ALPHABET[i]] = p; });
    setzen(schluessel);
  });
  document.getElementById("zuruecksetzen").addEventListener("click", () => setzen({}));
  aktualisieren();
})();
</script>
)js";

// The 26 fields, each named by its cipher letter on screen and for assistive technology.
std::string KeyFields() {
    std::string fields;
    for (char c = 'A'; c <= 'Z'; ++c) {
        const std::string letter(1, c);
        fields += "<div class=\"feld\"><label for=\"k-" + letter + "\">" + letter +
                  "</label><input id=\"k-" + letter +
                  "\" type=\"text\" maxlength=\"2\" autocomplete=\"off\" spellcheck=\"false\" "
                  "autocapitalize=\"characters\"></div>\n";
    }
    return fields;
}

OrderedJson NgramList(const std::vector<NgramCount>& ngrams) {
    OrderedJson list = OrderedJson::array();
    for (const NgramCount& ngram : ngrams) {
        list.push_back({{"ngramm", ngram.Ngram}, {"anzahl", ngram.Count}});
    }
    return list;
}

// The data as JSON that may stand inside a script element: no "<", ">" or "&" in it.
std::string EmbeddedData(const WorkbenchData& data) {
    const std::size_t shown = std::min(data.Cipher.size(), WorkbenchShownLetters);
    Number letters = 0;
    for (const Number count : data.Counts) {
        letters += count;
    }
    OrderedJson json = {
        {"geheimtext", data.Cipher.substr(0, shown)},
        {"buchstaben", letters},
        {"anzahlen", data.Counts},
        {"referenz", {{"name", data.Reference.Name}, {"anteile", data.Reference.Shares}}},
        {"loesung", std::string(data.SolvedKey.begin(), data.SolvedKey.end())},
        {"bigramme", NgramList(data.Bigrams)},
        {"trigramme", NgramList(data.Trigrams)},
    };
    const std::string text = json.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    std::string safe;
    for (const char c : text) {
        switch (c) {
        case '<':
            safe += "\\u003c";
            break;
        case '>':
            safe += "\\u003e";
            break;
        case '&':
            safe += "\\u0026";
            break;
        default:
            safe += c;
        }
    }
    return safe;
}

} // namespace

std::string WorkbenchHtml(const WorkbenchData& data) {
    return std::string(Head) + KeyFields() + Middle +
           "<script type=\"application/json\" id=\"daten\">" + EmbeddedData(data) + "</script>\n" +
           Script + "</body>\n</html>\n";
}

} // namespace letterstat::cli
