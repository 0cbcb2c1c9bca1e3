// The page's half of the engine's browser back end (engine/platform/detail/browser_page.cpp), run
// inside vroom.js before the game starts.
(function () {
  'use strict';

  // The preference folder SDL names in a browser (/libsdl/) is kept in IndexedDB: read before the game
  // starts, written after each save.
  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    FS.mkdir('/libsdl');
    FS.mount(IDBFS, {}, '/libsdl');
    addRunDependency('vroom-saved-files');
    FS.syncfs(true, function (err) {
      if (err) console.warn('vroom: the browser storage could not be read (' + err + '); starting without it');
      removeRunDependency('vroom-saved-files');
    });
  });
  var syncing = false, syncAgain = false;
  Module.persistSavedFiles = function () {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn('vroom: the preferences could not be stored in the browser (' + err + ')');
      if (syncAgain) {
        syncAgain = false;
        Module.persistSavedFiles();
      }
    });
  };

  // Browsers start sound suspended until a person touches the page: every audio context made (OpenAL's)
  // is resumed on the first touch, click or key.
  var contexts = [];
  var NativeAudioContext = window.AudioContext || window.webkitAudioContext;
  if (NativeAudioContext) {
    var TrackedAudioContext = function (options) {
      var context = new NativeAudioContext(options);
      contexts.push(context);
      return context;
    };
    TrackedAudioContext.prototype = NativeAudioContext.prototype;
    window.AudioContext = TrackedAudioContext;
    if (window.webkitAudioContext) window.webkitAudioContext = TrackedAudioContext;
  }
  Module.soundStates = function () {
    return contexts.map(function (context) { return context.state; });
  };
  function unlockSound() {
    contexts.forEach(function (context) {
      if (context.state === 'suspended' && !document.hidden) context.resume();
    });
  }

  // The browser's back gesture or button is the device's back key: a history entry of our own is added
  // on the first touch (browsers skip entries a page adds before anyone used it), and each time the
  // browser goes back from it, it is put back and the game is told.
  var backPresses = 0, historyArmed = false;
  function armHistory() {
    if (historyArmed) return;
    historyArmed = true;
    history.pushState({ vroom: 'playing' }, '');
  }
  window.addEventListener('popstate', function () {
    if (!historyArmed || Module.gameEnded) return;
    backPresses++;
    history.pushState({ vroom: 'playing' }, '');
  });
  Module.takeBackPresses = function () {
    var n = backPresses;
    backPresses = 0;
    return n;
  };

  ['pointerup', 'touchend', 'mousedown', 'keydown'].forEach(function (type) {
    document.addEventListener(type, function () {
      unlockSound();
      armHistory();
    }, true);
  });
})();
