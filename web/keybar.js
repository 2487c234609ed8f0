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

  // The field stays empty: what is typed into it goes to the program.
  const kEdits = {insertLineBreak: 'Enter', insertParagraph: 'Enter', deleteContentBackward: 'Backspace'};
  field.addEventListener('beforeinput', (e) => {
    e.preventDefault();
    if (kEdits[e.inputType]) pressNamed(kEdits[e.inputType]);
    else if (e.data) for (const c of e.data) pressCharacter(c);
  });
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
  show(window.matchMedia && window.matchMedia('(pointer: coarse)').matches &&
       !window.matchMedia('(any-pointer: fine)').matches);
})();
