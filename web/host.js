'use strict';
// The page's side of the program's host (host/web/browser/WebHost.cpp):
// the program waits here, hands its frames and tones here, and its drive is
// kept in the browser's storage from here. Nothing here runs on its own:
// a wait ends on a key or at the time the program asked for, a frame is
// drawn at the next animation frame after the screen changed, and the only
// other timers follow a change of the drive or the end of a tone.

/* global dotsmithDrive */
/* exported Module, dotsmithHost */

const dotsmithHost = (() => {
  const stats = {
    moduleEntries: 0,   // calls into the program, its resumptions included
    callbacks: 0,       // timers and animation frames that ran
    frames: 0,          // frames drawn
    firstFrameMs: null, // when the first frame was drawn, after the page began
    driveSyncs: 0,      // times the drive was written to the browser's storage
    driveFlushes: 0,    // the program's flushes and renames the storage took
    driveRefusals: 0,   // and those it refused
    // Set to count, for keys that change the screen, whether the change was
    // drawn in the animation frame right after the key or later.
    measureKeyFrames: false,
    keysDrawnNextFrame: 0,
    keysDrawnLater: 0,
  };

  let wake = null;          // ends the program's wait
  let waitingForKey = false;
  let waitTimer = null;
  let frame = null;         // the newest frame: its pixels' address and the border colour
  let frameRequested = false;
  let keyFrame = null;       // the measured key's next animation frame: pending, or its time
  let context = null, image = null;
  let onBorder = () => {};
  let onEnded = () => {};

  function resumeProgram() {
    if (!wake) return;
    const w = wake;
    wake = null;
    waitingForKey = false;
    if (waitTimer !== null) clearTimeout(waitTimer);
    waitTimer = null;
    stats.moduleEntries++;
    w();
  }

  function drawFrame(time) {
    stats.callbacks++;
    frameRequested = false;
    if (!frame) return;
    const pixels = Module.HEAPU8.subarray(frame.address, frame.address + 640 * 200 * 4);
    image.data.set(pixels);
    context.putImageData(image, 0, 0);
    onBorder(frame.border);
    stats.frames++;
    if (stats.firstFrameMs === null) stats.firstFrameMs = performance.now();
    if (typeof keyFrame === 'number') {
      if (time === keyFrame) stats.keysDrawnNextFrame++;
      else stats.keysDrawnLater++;
      keyFrame = null;
    }
    frame = null;
  }

  // --- sound ---------------------------------------------------------------
  // Square waves with a few milliseconds of fade at each end, so that no tone
  // clicks. Browsers let a page sound only after the user has done something,
  // so the sound starts with the first key.
  const kRampSeconds = 0.004;
  const kLoudness = 0.12;
  const kQuietBeforeSuspendMs = 1000;
  let audio = null;
  let muted = false;
  let sounding = null;
  let suspendTimer = null;

  function unlockSound() {
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    try {
      audio = new Context();
    } catch (e) {
      audio = null;
    }
  }

  function startTone(hz, milliseconds) {
    if (!audio || muted || hz <= 0 || milliseconds <= 0) return;
    if (audio.state === 'suspended') audio.resume();
    const t0 = audio.currentTime;
    const seconds = milliseconds / 1000;
    if (sounding) {
      // The previous tone gives way without a click.
      sounding.gain.gain.cancelScheduledValues(t0);
      sounding.gain.gain.setTargetAtTime(0, t0, kRampSeconds / 3);
      sounding.oscillator.stop(t0 + kRampSeconds);
    }
    const oscillator = audio.createOscillator();
    oscillator.type = 'square';
    oscillator.frequency.value = Math.min(hz, audio.sampleRate / 2);
    const gain = audio.createGain();
    const ramp = Math.min(kRampSeconds, seconds / 2);
    gain.gain.setValueAtTime(0, t0);
    gain.gain.linearRampToValueAtTime(kLoudness, t0 + ramp);
    gain.gain.setValueAtTime(kLoudness, t0 + seconds - ramp);
    gain.gain.linearRampToValueAtTime(0, t0 + seconds);
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start(t0);
    oscillator.stop(t0 + seconds + 0.01);
    const tone = {oscillator, gain};
    sounding = tone;
    oscillator.onended = () => {
      if (sounding === tone) sounding = null;
      scheduleSuspend();
    };
  }

  // An idle sound device still costs the machine work: let it rest.
  function scheduleSuspend() {
    if (suspendTimer !== null) clearTimeout(suspendTimer);
    suspendTimer = setTimeout(() => {
      stats.callbacks++;
      suspendTimer = null;
      if (!sounding && audio && audio.state === 'running') audio.suspend();
    }, kQuietBeforeSuspendMs);
  }

  function setMuted(on) {
    muted = on;
    if (muted && sounding) {
      sounding.gain.gain.cancelScheduledValues(audio.currentTime);
      sounding.gain.gain.setTargetAtTime(0, audio.currentTime, kRampSeconds / 3);
    }
  }

  // --- the drive -----------------------------------------------------------
  // The drive lives in memory while the page runs and in IndexedDB between
  // visits (web/drive.js); whatever this tab changes is written there as
  // soon as the program waits again, and at once when the program flushes
  // a file, which then waits for the browser's answer.
  const kDrive = '/drive';
  let syncTimer = null;
  let onDriveSynced = () => {};

  function driveChanged() {
    if (syncTimer !== null) return;
    syncTimer = setTimeout(() => {
      stats.callbacks++;
      syncTimer = null;
      syncDrive().catch(() => {});
    }, 0);
  }

  function isStorageFull(error) {
    return Boolean(error) && (error.name === 'QuotaExceededError' || /quota/i.test(String(error.message)));
  }

  // Resolves once this tab's changes are in the browser's storage; a
  // failure is told to the page and passed on.
  async function syncDrive() {
    let wrote;
    try {
      wrote = await dotsmithDrive.write();
    } catch (error) {
      stats.driveSyncs++;
      onDriveSynced(error);
      throw error;
    }
    if (wrote) {
      stats.driveSyncs++;
      onDriveSynced(null);
    }
  }

  // For the program's flush of a file: 0 when written, -1 when the
  // browser's storage is full, -2 for any other failure.
  async function flushDrive() {
    try {
      await syncDrive();
      stats.driveFlushes++;
      return 0;
    } catch (error) {
      stats.driveRefusals++;
      return isStorageFull(error) ? -1 : -2;
    }
  }

  function fileAt(path) {
    const FS = Module.FS;
    try {
      const stat = FS.stat(path);
      return FS.isFile(stat.mode) ? {contents: FS.readFile(path), mode: stat.mode, mtime: stat.mtime} : null;
    } catch (e) {
      return null;
    }
  }

  function putBack(path, file) {
    const FS = Module.FS;
    FS.writeFile(path, file.contents);
    FS.chmod(path, file.mode);
    FS.utime(path, file.mtime, file.mtime);
  }

  // For the program's rename: 0, or the file system's errno. A file in the
  // way is removed first: this emscripten's rename over a file leaves the
  // old one findable by its name, so that a later look-up could find it.
  function renameNow(from, to) {
    const FS = Module.FS;
    let replaced = null;
    try {
      FS.stat(from);
      replaced = fileAt(to);
      if (replaced) FS.unlink(to);
      FS.rename(from, to);
      return 0;
    } catch (e) {
      if (replaced && !fileAt(to)) putBack(to, replaced);
      return e.errno || -2;
    }
  }

  // Renamed and written; when the browser's storage will not take it, the
  // rename is undone, the file it replaced put back, so that the program
  // sees the rename fail with everything as it was.
  async function renameOnDrive(from, to) {
    const replaced = fileAt(to);
    const unwrittenBefore = dotsmithDrive.unwrittenOf([from, to]);
    const renamed = renameNow(from, to);
    if (renamed !== 0) return renamed;
    const flushed = await flushDrive();
    if (flushed !== 0) {
      try {
        Module.FS.rename(to, from);
        if (replaced) putBack(to, replaced);
        // What the storage holds again; what was unwritten before stays so.
        dotsmithDrive.asStored([from, to].filter((p) => !unwrittenBefore.includes(p)));
      } catch (e) {
        // Nothing was in the way a moment ago.
      }
    }
    return flushed;
  }

  function mountDrive() {
    // Leaving the page, what is unwritten goes at once, not after a timer
    // that would not run any more (after the page's own handlers, which
    // may have written something).
    window.addEventListener('pagehide', () => {
      if (dotsmithDrive.unwritten) syncDrive().catch(() => {});
    });
    Module.addRunDependency('drive');
    dotsmithDrive.mount(Module.FS, kDrive, driveChanged)
      .catch((error) => onDriveSynced(error))
      .finally(() => Module.removeRunDependency('drive'));
  }

  return {
    stats,
    kDrive,

    attachCanvas(canvas, borderSetter) {
      context = canvas.getContext('2d', {alpha: false});
      image = context.createImageData(640, 200);
      onBorder = borderSetter;
    },
    onProgramEnded(f) { onEnded = f; },
    onDriveSynced(f) { onDriveSynced = f; },

    // --- called by the program ---
    waitForEvent(untilMs, forKey) {
      return new Promise((resolve) => {
        wake = resolve;
        waitingForKey = forKey;
        if (untilMs >= 0) {
          waitTimer = setTimeout(() => {
            stats.callbacks++;
            waitTimer = null;
            resumeProgram();
          }, Math.max(0, untilMs - performance.now()));
        }
      });
    },
    showFrame(address, border) {
      frame = {address, border};
      if (!frameRequested) {
        frameRequested = true;
        requestAnimationFrame(drawFrame);
      }
    },
    startTone,
    programEnded(why) { onEnded(why); },

    // --- called by the page ---
    // A key for the program is waiting: it goes on at once.
    keyQueued() {
      if (stats.measureKeyFrames && keyFrame === null) {
        // Runs first in the next animation frame; the frame of the key's
        // picture, if it has one, is asked for after it.
        keyFrame = 'pending';
        requestAnimationFrame((time) => {
          keyFrame = frameRequested ? time : null;
        });
      }
      resumeProgram();
    },
    // The program waits for a key with none typed ahead, and its screen
    // is drawn.
    get settled() { return waitingForKey && !frameRequested; },
    // Settled, and nothing left to do later: no tone sounding and the sound
    // device at rest, the drive written.
    get quiet() {
      return this.settled && waitTimer === null && sounding === null && suspendTimer === null &&
        syncTimer === null && !dotsmithDrive.writing;
    },
    unlockSound,
    setMuted,
    get muted() { return muted; },
    driveChanged,
    syncDrive,
    flushDrive,
    renameNow,
    renameOnDrive,
    isStorageFull,
    mountDrive,
  };
})();

var Module = {
  preRun: [() => dotsmithHost.mountDrive()],
  dotsmithHost,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};
