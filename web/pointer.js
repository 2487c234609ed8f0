'use strict';
// The pointer on the page's screen (host/web/browser/WebPointer.cpp): a
// press of the mouse, a pen or a finger on the canvas puts the program's
// pointer on the page pixel under it, and a drag moves it. With the extras
// the main loop's cursor goes there, and the dot-by-dot mode draws its
// trail along the drag.

/* global Module, dotsmithHost */

(() => {
  const canvas = document.getElementById('screen');
  const area = document.getElementById('screen-area');
  let dragging = null;  // the pointer that pressed, while it is down

  function ready() {
    return window.dotsmithPage && window.dotsmithPage.ready && Module._dsPointerDown;
  }

  // In device pixels from the canvas's corner, and the canvas's size in
  // them, as the page lays it out (whole device pixels).
  function send(call, e) {
    const ratio = window.devicePixelRatio || 1;
    const r = canvas.getBoundingClientRect();
    dotsmithHost.stats.moduleEntries++;
    if (call((e.clientX - r.left) * ratio, (e.clientY - r.top) * ratio,
             Math.round(r.width * ratio), Math.round(r.height * ratio))) dotsmithHost.keyQueued();
  }

  function release() {
    if (dragging === null) return;
    dragging = null;
    dotsmithHost.stats.moduleEntries++;
    Module._dsPointerUp();
  }

  canvas.addEventListener('pointerdown', (e) => {
    if (!ready() || !e.isPrimary || e.button !== 0) return;
    e.preventDefault();  // no text selection, no focus taken from the screen
    area.focus();
    dotsmithHost.unlockSound();
    dragging = e.pointerId;
    try {
      canvas.setPointerCapture(e.pointerId);  // a drag past the canvas goes on at its edge
    } catch (error) {
      // A pointer the browser does not know cannot be captured; it still draws.
    }
    send(Module._dsPointerDown, e);
  });

  canvas.addEventListener('pointermove', (e) => {
    if (!ready() || e.pointerId !== dragging) return;
    // A quick drag gathers several moves into one event: each counts, so
    // that the trail keeps the drag's shape.
    const moves = e.getCoalescedEvents ? e.getCoalescedEvents() : [];
    for (const m of moves.length ? moves : [e]) send(Module._dsPointerMove, m);
  });

  for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
    canvas.addEventListener(type, (e) => {
      if (e.pointerId === dragging) release();
    });
  }
  window.addEventListener('blur', release);
  // A long press of a finger (or a right click) is no menu on the screen.
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
})();
