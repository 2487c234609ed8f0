'use strict';
// The extras of the page: its title and heading name the picture and mark
// changes not yet saved; while there are some the browser asks before the
// page is left; when the tab is hidden or closed the drawing is kept on the
// drive (.versions/UNSAVED.<time>.PIC) and the drive written out.

/* global Module, dotsmithHost */

(() => {
  const heading = document.querySelector('#bar .name');
  let unsaved = false;

  function keepPage() {
    if (!unsaved || !Module._dsKeepPage) return;
    dotsmithHost.stats.moduleEntries++;
    if (Module._dsKeepPage()) Module.FS.syncfs(false, () => {});
  }

  Module.dotsmithExtras = {
    pictureStatus(title, changed) {
      unsaved = changed;
      document.title = title;
      if (heading) heading.textContent = title;
    },
    get unsaved() { return unsaved; },
  };

  window.addEventListener('beforeunload', (event) => {
    if (!unsaved) return;
    event.preventDefault();
    event.returnValue = '';
  });
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepPage();
  });
  window.addEventListener('pagehide', keepPage);
})();
