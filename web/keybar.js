'use strict';
// The key bar: the keys of the old keyboard as buttons, for a screen
// without a keyboard (shown at the start where the pointer is a finger;
// "Key bar" shows and hides it). Each button presses the key-script keys
// it names (host/web/browser/WebPointer.cpp); Shift, Ctrl and Alt hold for
// the next key, and the text field types characters, from a phone's own
// keyboard too.

/* global Module, dotsmithHost */

(() => {
  const bar = document.getElementById('keybar');
  const toggle = document.getElementById('keybar-toggle');
  const area = document.getElementById('screen-area');
  const field = document.getElementById('keybar-text');
  const keyboard = document.getElementById('keybar-keyboard');
  if (!bar || !toggle) return;
  const held = new Set();  // 'Shift', 'Ctrl', 'Alt'

  function ready() {
    return window.dotsmithPage && window.dotsmithPage.ready && Module._dsPressKeys;
  }

  function press(script) {
    if (!ready()) return false;
    dotsmithHost.unlockSound();
    const size = Module.lengthBytesUTF8(script) + 1;
    const text = Module._malloc(size);
    Module.stringToUTF8(script, text, size);
    dotsmithHost.stats.moduleEntries++;
    const r = Module._dsPressKeys(text);
    Module._free(text);
    if (r > 0) dotsmithHost.keyQueued();
    return r >= 0;
  }

  function letGo() {
    held.clear();
    for (const b of bar.querySelectorAll('[data-hold]')) b.setAttribute('aria-pressed', 'false');
  }

  // A named key with the held modifiers: "Ctrl-F1", "Alt-F3", "Shift-F2".
  // One the old keyboard does not have is pressed without them.
  function pressNamed(name) {
    const modifier = ['Alt', 'Ctrl', 'Shift'].find((m) => held.has(m));
    if (!(modifier && press(`${modifier}-${name}`))) press(name);
    letGo();
  }

  // A typed character; with Alt or Ctrl held a letter or digit is that
  // key ("Alt-G", "Ctrl-Z").
  function pressCharacter(c) {
    const modifier = ['Alt', 'Ctrl'].find((m) => held.has(m));
    if (modifier && /^[a-z0-9]$/i.test(c) && press(`${modifier}-${c.toUpperCase()}`)) {
      letGo();
      return;
    }
    press('"' + c.replace(/["\\]/g, (q) => '\\' + q) + '"');
    letGo();
  }

  bar.addEventListener('pointerdown', (e) => {
    // The buttons act without taking the focus from the screen.
    if (e.target.closest('button')) e.preventDefault();
  });
  bar.addEventListener('click', (e) => {
    const b = e.target.closest('button');
    if (!b) return;
    if (b === keyboard) {
      field.focus();  // in a tap, so that the device's keyboard opens
      return;
    }
    if (b.dataset.hold) {
      const on = !held.has(b.dataset.hold);
      if (on) held.add(b.dataset.hold);
      else held.delete(b.dataset.hold);
      b.setAttribute('aria-pressed', String(on));
    } else if (b.dataset.key) {
      pressNamed(b.dataset.key);
    } else if (b.dataset.char) {
      pressCharacter(b.dataset.char);
    }
    if (document.activeElement !== field) area.focus();
  });

  // The field stays empty: what is typed into it goes to the program. A
  // phone's keyboard may compose a word in it first, which cannot be
  // refused; that goes when it is done.
  const kEdits = {insertLineBreak: 'Enter', insertParagraph: 'Enter', deleteContentBackward: 'Backspace'};
  field.addEventListener('beforeinput', (e) => {
    if (kEdits[e.inputType] && !e.isComposing) {
      e.preventDefault();
      pressNamed(kEdits[e.inputType]);
    } else if (e.cancelable && e.data) {
      e.preventDefault();
      for (const c of e.data) pressCharacter(c);
    }
  });
  function sendComposed(e) {
    if (e.isComposing || !field.value) return;
    const text = field.value;
    field.value = '';
    for (const c of text) pressCharacter(c);
  }
  field.addEventListener('input', sendComposed);
  field.addEventListener('compositionend', () => sendComposed({isComposing: false}));
  field.addEventListener('keydown', (e) => {
    // From a real keyboard the field's own keys would not reach the program.
    const named = {Enter: 'Enter', Escape: 'Esc', Tab: 'Tab'}[e.key];
    if (named) {
      e.preventDefault();
      pressNamed(named);
    }
  });

  function show(on) {
    bar.hidden = !on;
    toggle.setAttribute('aria-expanded', String(on));
    window.dispatchEvent(new Event('resize'));  // the screen's room changed
  }

  toggle.addEventListener('click', () => {
    toggle.blur();
    area.focus();
    show(bar.hidden);
  });
  const matches = (query) => Boolean(window.matchMedia && window.matchMedia(query).matches);
  // A device whose pointer is a finger has no keys of its own to count on.
  show(matches('(pointer: coarse)'));

  // No touch screen, and no keyboard found: nothing typed yet on a device
  // that cannot hover, so no mouse either (a television, a kiosk). The
  // page says once what the program is used with; the first key ends it.
  const note = document.getElementById('no-keys');
  if (note && !matches('(any-pointer: coarse)') && matches('(any-hover: none)')) {
    note.hidden = false;
    window.addEventListener('keydown', () => { note.hidden = true; }, {once: true, capture: true});
  }
})();
