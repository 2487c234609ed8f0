'use strict';
// The page around the program: the screen's place and size, keys, the
// buttons, and files between the drive and the computer.

/* global Module, dotsmithHost, dotsmithDrive */

(() => {
  const $ = (id) => document.getElementById(id);
  const area = $('screen-area');
  const canvas = $('screen');
  const status = $('status');
  let ready = false;
  let integerScaling = false;
  let keyboardLocked = false;

  // --- calls into the program (host/web/browser/WebExports.cpp) -----------
  // Straight to the exported functions: this emscripten's ccall takes every
  // call made while the program is suspended for one that suspends too, and
  // hands back a promise. Strings go in as UTF-8 copies, freed after the call.
  function call(name, ...args) {
    dotsmithHost.stats.moduleEntries++;
    const copies = [];
    try {
      const values = args.map((a) => {
        if (typeof a !== 'string') return a;
        const size = Module.lengthBytesUTF8(a) + 1;
        const address = Module._malloc(size);
        Module.stringToUTF8(a, address, size);
        copies.push(address);
        return address;
      });
      return Module['_' + name](...values);
    } finally {
      copies.forEach((address) => Module._free(address));
    }
  }

  // The bytes (or the complaint) the last call left.
  function output() {
    dotsmithHost.stats.moduleEntries += 2;
    const address = Module._dsOutputData(), size = Module._dsOutputSize();
    return Module.HEAPU8.slice(address, address + size);
  }

  function outputText() {
    return new TextDecoder().decode(output());
  }

  function say(text, problem = false) {
    status.textContent = text;
    status.classList.toggle('problem', problem);
  }

  // --- the screen -----------------------------------------------------------
  function hex(rgb) {
    return '#' + rgb.toString(16).padStart(6, '0');
  }

  // In device pixels, as the desktop lays out its window: the 4:3 shape,
  // the border colour around it, or whole-pixel scaling on request.
  function layout() {
    if (!ready) return;
    const ratio = window.devicePixelRatio || 1;
    const width = Math.round(area.clientWidth * ratio), height = Math.round(area.clientHeight * ratio);
    const at = call('dsLayout', width, height, integerScaling ? 1 : 0) >> 2;
    const [x, y, w, h] = Module.HEAP32.subarray(at, at + 4);
    Object.assign(canvas.style, {
      left: x / ratio + 'px', top: y / ratio + 'px', width: w / ratio + 'px', height: h / ratio + 'px',
    });
  }

  dotsmithHost.attachCanvas(canvas, (border) => {
    area.style.backgroundColor = hex(border);
  });
  new ResizeObserver(layout).observe(area);
  window.addEventListener('resize', layout);

  // --- keys -----------------------------------------------------------------
  const kActions = [null, toggleFullscreen, toggleIntegerScaling, toggleMute, toggleKeyboardLock, saveScreen];
  let printScreenSeen = false;

  function typingInForm(target) {
    return target instanceof HTMLSelectElement || target instanceof HTMLTextAreaElement ||
      (target instanceof HTMLInputElement && target.type !== 'checkbox' && target.type !== 'file');
  }

  function modifiers(e) {
    // AltGr types characters; some systems report it as Ctrl and Alt.
    const altGraph = e.getModifierState && e.getModifierState('AltGraph');
    return (e.shiftKey ? 1 : 0) | (e.ctrlKey && !altGraph ? 2 : 0) | (e.altKey && !altGraph ? 4 : 0);
  }

  window.addEventListener('keydown', (e) => {
    if (!ready || e.metaKey || e.isComposing || typingInForm(e.target)) return;
    dotsmithHost.unlockSound();
    if (e.code === 'PrintScreen') printScreenSeen = true;
    const r = call('dsKeyDown', e.code, e.key, modifiers(e), e.repeat ? 1 : 0);
    if (r & 1) {
      e.preventDefault();
      e.stopPropagation();
    }
    const action = kActions[r >> 2];
    if (action) action();
    if (r & 2) dotsmithHost.keyQueued();
  }, true);

  window.addEventListener('keyup', (e) => {
    if (!ready) return;
    // Some systems give Print Screen to the page only as it is let go.
    if (e.code === 'PrintScreen' && !printScreenSeen) saveScreen();
    printScreenSeen = false;
    if (e.code === 'AltLeft' || e.code === 'AltRight') {
      if (call('dsKeyUp', e.code, e.altKey ? 1 : 0)) dotsmithHost.keyQueued();
      e.preventDefault();  // else the browser's menu takes the focus
    }
  }, true);

  window.addEventListener('blur', () => {
    if (ready) call('dsFocusLost');
  });

  // Buttons give the focus back to the screen, so that the next Space or
  // Enter goes to the program, not the button again.
  function button(id, action) {
    $(id).addEventListener('click', (e) => {
      e.currentTarget.blur();
      area.focus();
      action();
    });
  }

  // --- page actions ---------------------------------------------------------
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen().catch(() => {});
    else if (area.requestFullscreen) area.requestFullscreen().catch(() => {});
  }

  // In fullscreen the page can ask for the keys the browser keeps.
  function lockKeyboard(on) {
    const keyboard = navigator.keyboard;
    if (!keyboard || !keyboard.lock) return;
    if (on) keyboard.lock().then(() => { keyboardLocked = true; }).catch(() => {});
    else {
      keyboard.unlock();
      keyboardLocked = false;
    }
  }

  function toggleKeyboardLock() {
    if (document.fullscreenElement) lockKeyboard(!keyboardLocked);
  }

  document.addEventListener('fullscreenchange', () => {
    lockKeyboard(Boolean(document.fullscreenElement));
    layout();
  });

  function toggleIntegerScaling() {
    integerScaling = !integerScaling;
    layout();
  }

  function toggleMute() {
    dotsmithHost.setMuted(!dotsmithHost.muted);
    $('mute').textContent = dotsmithHost.muted ? 'Sound: off' : 'Sound: on';
  }

  let lastDownload = null;
  function download(bytes, name, type) {
    if (lastDownload) URL.revokeObjectURL(lastDownload);
    lastDownload = URL.createObjectURL(new Blob([bytes], {type}));
    const a = document.createElement('a');
    a.href = lastDownload;
    a.download = name;
    document.body.appendChild(a);
    a.click();
    a.remove();
  }

  function timeStamp() {
    const d = new Date(), two = (n) => String(n).padStart(2, '0');
    return `${d.getFullYear()}${two(d.getMonth() + 1)}${two(d.getDate())}-` +
      `${two(d.getHours())}${two(d.getMinutes())}${two(d.getSeconds())}`;
  }

  function saveScreen() {
    if (!call('dsScreenPng')) {
      say(outputText(), true);
      return;
    }
    const name = `dotsmith-${timeStamp()}.png`;
    download(output(), name, 'image/png');
    say(`screen downloaded as ${name}`);
  }

  // --- the drive ------------------------------------------------------------
  const drive = dotsmithHost.kDrive;

  function driveFiles() {
    const FS = Module.FS;
    return FS.readdir(drive)
      .filter((name) => !name.startsWith('.'))
      .map((name) => ({name, stat: FS.stat(`${drive}/${name}`)}))
      .filter((f) => FS.isFile(f.stat.mode))
      .sort((a, b) => a.name.localeCompare(b.name));
  }

  function downloadFile(name) {
    download(Module.FS.readFile(`${drive}/${name}`), name, 'application/octet-stream');
    say(`${name} downloaded`);
  }

  // Square pixels by default, as the picture looks on the screen (most
  // viewers take no notice of a PNG's pixel shape); the exact 640 x 200
  // one beside it.
  function downloadPicturePng(name, square) {
    if (!call('dsPicturePng', `${drive}/${name}`, 0xFFFFFF, square ? 1 : 0)) {
      say(`${name}: ${outputText()}`, true);
      return;
    }
    const png = name.replace(/\.[^.]*$/, '') + (square ? '.png' : '-640x200.png');
    download(output(), png, 'image/png');
    say(`${name} downloaded as ${png}`);
  }

  // The list is made again only when the drive has changed, so that a
  // button is never taken away under the pointer for nothing.
  let shownDrive = null;

  function showDrive() {
    if (!ready || $('drive').hidden) return;
    const files = driveFiles();
    const contents = JSON.stringify(files.map((f) => [f.name, f.stat.size, Number(f.stat.mtime)]));
    if (contents === shownDrive) return;
    shownDrive = contents;
    const body = $('drive-files').tBodies[0];
    body.replaceChildren();
    for (const {name, stat} of files) {
      const row = body.insertRow();
      row.insertCell().textContent = name;
      const size = row.insertCell();
      size.className = 'size';
      size.textContent = `${stat.size} bytes`;
      const actions = row.insertCell();
      const add = (label, action, title) => {
        const b = document.createElement('button');
        b.type = 'button';
        b.textContent = label;
        if (title) b.title = title;
        b.addEventListener('click', () => {
          b.blur();
          area.focus();
          action(name);
        });
        actions.appendChild(b);
      };
      add('Download', downloadFile);
      if (/\.pic$/i.test(name)) {
        add('as PNG', (n) => downloadPicturePng(n, true), 'The picture as it looks on the screen, in square pixels');
        add('exact PNG', (n) => downloadPicturePng(n, false), 'The 640 x 200 pixels as they are, their shape in the file');
      }
    }
    if (files.length === 0) body.insertRow().insertCell().textContent = 'Nothing on the drive yet.';
  }

  dotsmithHost.onDriveSynced((error) => {
    if (error) {
      say(dotsmithHost.isStorageFull(error) ?
        'the browser\'s storage is full: the last change of the drive is not kept' :
        'the browser would not keep the drive: ' + (error.message || error), true);
    }
    showDrive();
  });
  dotsmithDrive.onOthersChanged(showDrive);

  function panel(toggleId, panelId) {
    button(toggleId, () => {
      const p = $(panelId);
      p.hidden = !p.hidden;
      $(toggleId).setAttribute('aria-expanded', String(!p.hidden));
      showDrive();
      layout();
    });
  }

  // --- files brought in -----------------------------------------------------
  const kMaxFileBytes = 1 << 20;       // more than any file of the program
  const kMaxPngPixels = 1 << 23;       // what the page's memory allows

  function isPng(bytes) {
    const signature = [0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A];
    return bytes.length > 8 && signature.every((b, i) => bytes[i] === b);
  }

  // The browser decodes the PNG as it stands in the file: no colour
  // management, no premultiplied alpha, a 16-bit sample as its high byte,
  // which is how dotsmith-convert reduces it too (the page's test holds both).
  async function decodePng(bytes) {
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
      {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const {width, height} = bitmap;
    if (width * height > kMaxPngPixels) {
      bitmap.close();
      throw new Error(`${width} x ${height} pixels is more than the page takes (dotsmith-convert takes it)`);
    }
    const c = document.createElement('canvas');
    c.width = width;
    c.height = height;
    const context = c.getContext('2d', {willReadFrequently: true});
    context.drawImage(bitmap, 0, 0);
    bitmap.close();
    return {width, height, rgba: context.getImageData(0, 0, width, height).data};
  }

  function pictureOfPng(bytes, png) {
    const rgba = Module._malloc(png.rgba.length);
    const file = Module._malloc(bytes.length);
    try {
      Module.HEAPU8.set(png.rgba, rgba);
      Module.HEAPU8.set(bytes, file);
      const dither = $('png-method').value === 'dither' ? 1 : 0;
      const invert = $('png-invert').checked ? 1 : 0;
      if (!call('dsPictureOfRgba', rgba, png.width, png.height, file, bytes.length, dither, invert))
        throw new Error(outputText());
      return output();
    } finally {
      Module._free(rgba);
      Module._free(file);
    }
  }

  async function bringIn(file) {
    if (!call('dsDriveNameFor', file.name, $('replace').checked ? 1 : 0))
      throw new Error(outputText());
    const name = outputText();
    let bytes = new Uint8Array(await file.arrayBuffer());
    if (/\.png$/i.test(file.name)) {
      if (!isPng(bytes)) throw new Error('not a PNG file');
      let png;
      try {
        png = await decodePng(bytes);
      } catch (e) {
        throw new Error(e.message && /pixels/.test(e.message) ? e.message : 'a PNG the browser cannot read');
      }
      bytes = pictureOfPng(bytes, png);
    } else if (bytes.length > kMaxFileBytes) {
      throw new Error('larger than any file of the program');
    }
    const at = Module._malloc(Math.max(1, bytes.length));
    try {
      Module.HEAPU8.set(bytes, at);
      if (!call('dsPutOnDrive', name, at, bytes.length)) throw new Error(outputText());
    } finally {
      Module._free(at);
    }
    return name;
  }

  async function bringInAll(files) {
    if (!ready) return;
    const done = [];
    for (const file of files) {
      try {
        const name = await bringIn(file);
        done.push(file.name === name ? name : `${file.name} as ${name}`);
      } catch (e) {
        say(`${file.name}: ${e.message}`, true);
        return;
      }
    }
    if (done.length === 0) return;
    try {
      await dotsmithHost.syncDrive();
    } catch (error) {
      return;  // said already
    }
    say(`on the drive: ${done.join(', ')}`);
    showDrive();
  }

  $('bring-in-files').addEventListener('change', (e) => {
    const files = [...e.target.files];
    e.target.value = '';
    area.focus();
    bringInAll(files);
  });

  area.addEventListener('dragover', (e) => {
    e.preventDefault();
    area.classList.add('dropping');
  });
  area.addEventListener('dragleave', () => area.classList.remove('dropping'));
  area.addEventListener('drop', (e) => {
    e.preventDefault();
    area.classList.remove('dropping');
    bringInAll([...e.dataTransfer.files]);
  });

  for (const id of ['png-method', 'png-invert', 'replace']) {
    $(id).addEventListener('change', (e) => {
      e.target.blur();
      area.focus();
    });
  }

  button('bring-in', () => $('bring-in-files').click());
  button('screen-png', () => { if (ready) saveScreen(); });
  button('mute', toggleMute);
  button('fullscreen', toggleFullscreen);
  panel('drive-toggle', 'drive');
  panel('keys-toggle', 'keys');

  // --- start and end --------------------------------------------------------
  Module.onRuntimeInitialized = () => {
    ready = true;
    $('loading').hidden = true;
    canvas.style.visibility = 'visible';
    area.focus();
    layout();
  };

  dotsmithHost.onProgramEnded((why) => {
    ready = false;
    const note = $('loading');
    note.textContent = (why ? `DOTSMITH stopped: ${why}.` : 'DOTSMITH has ended.') +
      ' Reload the page to start it again; the drive keeps what was saved.';
    note.hidden = false;
    canvas.style.visibility = 'hidden';
  });

  // For tests and the curious: what the page shows and holds.
  window.dotsmithPage = {
    get ready() { return ready; },
    // The program waits for a key, nothing typed ahead, its screen drawn.
    get settled() { return ready && dotsmithHost.settled; },
    get quiet() { return ready && dotsmithHost.quiet; },
    stats: dotsmithHost.stats,
    canvasBase64() {
      const data = canvas.getContext('2d').getImageData(0, 0, 640, 200).data;
      let text = '';
      for (let i = 0; i < data.length; i += 0x8000) text += String.fromCharCode(...data.subarray(i, i + 0x8000));
      return btoa(text);
    },
    border() { return getComputedStyle(area).backgroundColor; },
    driveNames() { return driveFiles().map((f) => f.name); },
    driveFileBase64(name) {
      const bytes = Module.FS.readFile(`${drive}/${name}`);
      let text = '';
      for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
      return btoa(text);
    },
  };
})();
