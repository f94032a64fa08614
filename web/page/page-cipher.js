"use strict";
// The section "Verschlüsseln": enciphers and deciphers the current text with letterstat-cli's
// ciphers, puts a result into the text area for the class to count and break, takes a solved
// key from "Brechen", and downloads worksheets for a class.
const CipherSection = (function () {
  const W = Werkzeug;
  const $ = (id) => document.getElementById(id);
  // A result is cut here on the page, as the solver's plaintext is; the text area gets it whole.
  const ShownCharacters = 20000;
  // What a key is tried on before a run: any key of any cipher enciphers it.
  const SampleText = "DIESERTEXTPRUEFTNURDENSCHLUESSELUNDSONSTNICHTS";
  const ToolPrefix = /^letterstat-cli:\s*/;

  // {name, germanName, keyForms, keyword} of every cipher, in the program's order.
  let ciphers = [];
  // The key last drawn at random, so that a result under it can name its seed.
  let drawn = null;
  // Puts a text into the text area as the window's commands do; given by the page.
  let putText = null;

  const kindField = () => $("cipher-kind");
  const keyField = () => $("cipher-key");
  const cipherOf = (name) => ciphers.find((c) => c.name === name);

  // Runs letterstat-cli on a text of its own rather than the current text.
  const onSample = (args) => W.ausfuehren(args, true, null, { namen: [], files: {}, input: SampleText });
  const noInput = { namen: [], files: {}, input: "" };

  // The cipher table as letterstat-cli lists it (--ciphers): names, German names, key forms,
  // and which cipher takes a keyword.
  async function loadCiphers() {
    const listed = await W.ausfuehren(["--ciphers"], true, null, noInput);
    const table = listed.status === 0 ? JSON.parse(listed.text) : [];
    ciphers = table.map((c) => ({
      name: c.name, germanName: c.germanName, keyword: c.keyword,
      keyForms: c.key ? "Schlüssel: " + c.keyForms + "." : "Ohne Schlüssel.",
    }));
    const select = kindField();
    select.replaceChildren(...ciphers.map((c) => W.el("option", { value: c.name, text: c.germanName })));
    if (!ciphers.length) {
      showAlert("Diese Fassung von letterstat-cli kann noch nicht verschlüsseln.");
      return;
    }
    if (cipherOf("vigenere")) select.value = "vigenere";
    showKeyForms();
    $("bereich-verschluesseln").dataset.bereit = "ja";
  }

  // The chosen cipher's key forms under the field; the keyword box only where it takes one.
  function showKeyForms() {
    const c = cipherOf(kindField().value);
    $("cipher-key-hint").textContent = c ? c.keyForms : "";
    const keyword = $("cipher-keyword");
    keyword.closest(".feldgruppe").hidden = !(c && c.keyword);
    if (!(c && c.keyword)) keyword.checked = false;
  }

  // The message of a refused key beside the field, or none.
  function showKeyProblem(message) {
    const field = keyField();
    $("cipher-key-message").textContent = message || "";
    if (message) field.setAttribute("aria-invalid", "true");
    else field.removeAttribute("aria-invalid");
  }
  const showAlert = (message) => { $("cipher-alert").textContent = message || ""; };
  const showStatus = (message) => { $("cipher-status").textContent = message || ""; };

  function keyOptions() {
    const key = keyField().value.trim();
    return key ? [$("cipher-keyword").checked ? "--keyword" : "--key", key] : [];
  }
  function layoutOptions() {
    return { blocks: [], plain: ["--no-blocks"], spaces: ["--keep-spaces"] }[$("cipher-layout").value];
  }

  // Whether the key (or its absence) suits the command's cipher, its message shown beside the
  // field if not. A key is tried by enciphering the sample text; no key, by the command itself,
  // where only a refusal of its arguments (exit status 2) is the key's: the sample need not be a
  // text that the cipher could have made. The field shows the latest check's answer only
  // (leaving the field checks it too).
  let checks = 0;
  async function keyAccepted(command) {
    const check = ++checks;
    const key = keyOptions();
    const run = await onSample([key.length ? "encrypt" : command, kindField().value].concat(key, "--json"));
    const refused = run.status === 2;
    if (check === checks) showKeyProblem(refused ? (run.stderr || "").trim().split("\n")[0].replace(ToolPrefix, "") : "");
    return !refused;
  }

  // Runs an action of a button: busy meanwhile, a failure said in the section's alert.
  function onClick(id, action) {
    const button = $(id);
    button.addEventListener("click", async () => {
      if (button.getAttribute("aria-busy") === "true") return;
      button.setAttribute("aria-busy", "true");
      showAlert("");
      try {
        await action();
      } catch (e) {
        showAlert(e.message);
      } finally {
        button.removeAttribute("aria-busy");
      }
    });
  }

  // A refused key keeps the run from starting and takes the focus, so that it can be mended.
  async function keyOrFocus(command) {
    if (await keyAccepted(command)) return true;
    showStatus("");
    keyField().focus();
    return false;
  }

  async function drawKey() {
    const kind = kindField().value;
    const d = parsed(await onSample(["encrypt", kind, "--json"]));
    keyField().value = d.keyText;
    $("cipher-keyword").checked = false;
    showKeyProblem("");
    drawn = { cipher: kind, keyText: d.keyText, seed: d.seed };
    showStatus(d.keyText ? "Zufälliger Schlüssel gezogen" + seedPhrase(d.seed) + "." : cipherOf(kind).germanName + " hat keinen Schlüssel.");
  }
  // A run's JSON; its seed as written, since a seed may lie beyond the integers a number holds.
  function parsed(run) {
    const d = JSON.parse(W.pruefen(run).text);
    const seed = /"seed":\s*(\d+)/.exec(run.text);
    if (seed) d.seed = seed[1];
    return d;
  }
  const seedPhrase = (seed) => (seed === undefined || seed === null ? "" : " mit dem Startwert " + seed);

  async function transform(command) {
    if (!(await keyOrFocus(command))) return;
    const kind = kindField().value;
    const d = parsed(await W.ausfuehren([command, kind].concat(keyOptions(), layoutOptions(), "--json"), false));
    // A key drawn by this run goes into the field, so that the text can be deciphered again.
    if (d.seed !== undefined) {
      keyField().value = d.keyText;
      $("cipher-keyword").checked = false;
      drawn = { cipher: kind, keyText: d.keyText, seed: d.seed };
    }
    const seed = drawn && drawn.cipher === kind && drawn.keyText === d.keyText ? drawn.seed : undefined;
    showResult(command, kind, d, seed);
    showStatus((command === "encrypt" ? "Verschlüsselt: " : "Entschlüsselt: ") + d.letters + " Buchstaben.");
  }

  function showResult(command, kind, d, seed) {
    const name = cipherOf(kind).germanName;
    const text = d.text || "";
    const take = W.el("button", { type: "button", id: "cipher-take-text", text: "In den Text übernehmen" });
    take.addEventListener("click", () => {
      putText(text);
      showStatus("Das Ergebnis steht jetzt im Textfeld.");
    });
    $("cipher-result").replaceChildren(
      W.el("h4", { text: (command === "encrypt" ? "Verschlüsselt mit " : "Entschlüsselt mit ") + name }),
      W.el("p", null, "Schlüssel: ",
        W.el("strong", { class: "mono", "data-wert": "chiffre-schluessel", text: d.keyText || "keiner" }),
        seed === undefined ? "" : " (zufällig gezogen" + seedPhrase(seed) + ")"),
      W.el("p", { text: d.letters + " Buchstaben:" }),
      W.el("pre", { class: "chiffretext", "data-wert": "chiffre-text", tabindex: "0", role: "region",
        "aria-label": command === "encrypt" ? "Geheimtext" : "Klartext", text: text.slice(0, ShownCharacters) }),
      text.length > ShownCharacters
        ? W.el("p", { class: "hinweis", text: "Gezeigt sind die ersten " + ShownCharacters.toLocaleString("de-DE") + " von " +
            text.length.toLocaleString("de-DE") + " Zeichen; ins Textfeld kommt das ganze Ergebnis." })
        : "",
      W.el("div", { class: "leiste" }, take));
  }

  // The worksheet's options as letterstat-cli takes them; an empty field leaves its default.
  function worksheetOptions() {
    const value = (id) => $(id).value.trim();
    const options = ["--hint", $("worksheet-hint").value];
    for (const [id, option] of [["worksheet-pupils", "--pupils"], ["worksheet-letters", "--letters"],
      ["worksheet-title", "--title"], ["worksheet-seed", "--seed"]]) {
      if (value(id)) options.push(option, value(id));
    }
    return options;
  }

  async function downloadWorksheets() {
    if (!(await keyOrFocus("encrypt"))) return;
    const args = ["worksheet", kindField().value].concat(keyOptions(), worksheetOptions());
    const run = W.pruefen(await W.ausfuehren(args, true));
    W.speichern(run.stdout, "arbeitsblaetter.html", "text/html");
    showStatus("Die Arbeitsblätter sind gespeichert: arbeitsblaetter.html.");
  }

  // Takes a key that "Brechen" found: its cipher and key into the fields, the section in view
  // with the focus on "Entschlüsseln".
  function takeKey(kind, keyText) {
    if (!cipherOf(kind)) return;
    kindField().value = kind;
    showKeyForms();
    keyField().value = keyText || "";
    $("cipher-keyword").checked = false;
    showKeyProblem("");
    showAlert("");
    showStatus("Schlüssel aus „Brechen“ übernommen: " + cipherOf(kind).germanName + ", " + (keyText || "keiner") + ".");
    $("bereich-verschluesseln").scrollIntoView({ block: "start" });
    $("cipher-decrypt").focus({ preventScroll: true });
  }

  // Wires the section; setText puts a text into the page's text area.
  function setup(setText) {
    putText = setText;
    kindField().addEventListener("change", () => {
      showKeyForms();
      if (keyField().value.trim()) keyAccepted("encrypt").catch((e) => showAlert(e.message));
      else showKeyProblem("");
    });
    for (const field of [keyField(), $("cipher-keyword")]) {
      field.addEventListener("change", () => keyAccepted("encrypt").catch((e) => showAlert(e.message)));
    }
    onClick("cipher-random", drawKey);
    onClick("cipher-encrypt", () => transform("encrypt"));
    onClick("cipher-decrypt", () => transform("decrypt"));
    onClick("worksheet-download", downloadWorksheets);
    if (window.letterstat) window.letterstat.ready.then(() => loadCiphers().catch((e) => showAlert(e.message)), () => {});
  }

  return { setup, takeKey, has: (kind) => Boolean(cipherOf(kind)) };
})();
