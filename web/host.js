'use strict';
// The page's side of the program's host (host/web/browser/WebHost.cpp):
// the program waits here, hands its frames and tones here, and its drive is
// kept in the browser's storage from here. Nothing here runs on its own:
// a wait ends on a key or at the time the program asked for, a frame is
// drawn at the next animation frame after the screen changed, and the only
// other timers follow a change of the drive or the end of a tone.

/* exported Module, dotsmithHost */

const dotsmithHost = (() => {
  const stats = {
    moduleEntries: 0,   // calls into the program, its resumptions included
    callbacks: 0,       // timers and animation frames that ran
    frames: 0,          // frames drawn
    firstFrameMs: null, // when the first frame was drawn, after the page began
    driveSyncs: 0,      // times the drive was written to the browser's storage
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
  // visits; whatever changes it is written there as soon as the program
  // waits again.
  const kDrive = '/drive';
  let syncing = false, syncAgain = false, syncTimer = null;
  let onDriveSynced = () => {};

  function underDrive(path) {
    return typeof path === 'string' && (path === kDrive || path.startsWith(kDrive + '/'));
  }

  function driveChanged() {
    if (syncTimer !== null) return;
    syncTimer = setTimeout(() => {
      stats.callbacks++;
      syncTimer = null;
      syncDrive();
    }, 0);
  }

  function syncDrive() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    Module.FS.syncfs(false, (error) => {
      syncing = false;
      stats.driveSyncs++;
      onDriveSynced(error);
      if (syncAgain) {
        syncAgain = false;
        syncDrive();
      }
    });
  }

  // Every change of a file goes through one of these.
  function watchDrive(FS) {
    const wrap = (name, pathOf) => {
      const original = FS[name];
      FS[name] = function (...args) {
        const result = original.apply(this, args);
        if (args.some((a, i) => underDrive(pathOf(a, i)))) driveChanged();
        return result;
      };
    };
    const path = (a) => (typeof a === 'string' ? a : null);
    wrap('write', (a, i) => (i === 0 && a && a.path) || null);
    wrap('truncate', path);
    wrap('ftruncate', (a, i) => (i === 0 ? (FS.getStream(a) || {}).path : null));
    for (const name of ['rename', 'unlink', 'rmdir', 'mkdir', 'writeFile', 'chmod', 'utime']) wrap(name, path);
  }

  function mountDrive() {
    const FS = Module.FS;
    FS.mkdir(kDrive);
    FS.mount(FS.filesystems.IDBFS, {}, kDrive);
    Module.addRunDependency('drive');
    FS.syncfs(true, (error) => {
      if (error) onDriveSynced(error);
      watchDrive(FS);
      Module.removeRunDependency('drive');
    });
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
        syncTimer === null && !syncing;
    },
    unlockSound,
    setMuted,
    get muted() { return muted; },
    driveChanged,
    mountDrive,
  };
})();

var Module = {
  preRun: [() => dotsmithHost.mountDrive()],
  dotsmithHost,
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};
