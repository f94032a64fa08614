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
  const loesen = document.getElementById("loesen");
  const schluesselSetzen = (text) => {
    const schluessel = {};
    Array.from(text).forEach((p, i) => { schluessel[ALPHABET[i]] = p; });
    setzen(schluessel);
  };
  // Inside the letterstat page the page's own solver answers; alone, the key written with the page.
  const eingebettet = document.documentElement.dataset.eingebettet === "letterstat" &&
    window.parent !== window;
  if (eingebettet) {
    window.addEventListener("message", (e) => {
      if (e.source !== window.parent || !e.data || e.data.art !== "letterstat-schluessel") return;
      loesen.disabled = false;
      loesen.removeAttribute("aria-busy");
      document.getElementById("doppelt").textContent = e.data.meldung || "";
      if (e.data.schluessel) schluesselSetzen(e.data.schluessel);
    });
  }
  loesen.addEventListener("click", () => {
    if (!eingebettet) {
      schluesselSetzen(daten.loesung);
      return;
    }
    loesen.disabled = true;
    loesen.setAttribute("aria-busy", "true");
    document.getElementById("doppelt").textContent = "Der Löser arbeitet …";
    window.parent.postMessage({ art: "letterstat-loesen" }, "*");
  });
  document.getElementById("zuruecksetzen").addEventListener("click", () => setzen({}));
  aktualisieren();
})();
