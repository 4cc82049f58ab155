// The browser host's page side, built into the game's script ahead of the runtime (--pre-js).
// Before main runs it loads the resource package into "/resources" and the data folder from the
// browser's database into "/data"; afterwards it copies the data folder back after every save,
// unlocks audio on the first touch, reports the safe area and exposes the engine's status.
// Failures are logged once and the game goes on: without the package's resources (each lookup
// then logs as on the desktop), or with progress kept in memory for the session.

Module.preRun = Module.preRun || [];
Module.resourcePackage = Module.resourcePackage || 'bricklight.data';

// The whole body of a response, telling Module.downloadProgress(received, total) as it comes in.
// The total is the page's own figure (a compressed download's length is not the body's).
function readWithProgress(response, total) {
  var report = Module.downloadProgress || function () {};
  if (!response.body || !response.body.getReader) return response.arrayBuffer();
  var reader = response.body.getReader(), chunks = [], received = 0;
  var pump = function () {
    return reader.read().then(function (part) {
      if (part.done) return;
      chunks.push(part.value);
      received += part.value.length;
      report(received, total);
      return pump();
    });
  };
  report(0, total);
  return pump().then(function () {
    var bytes = new Uint8Array(received), at = 0;
    chunks.forEach(function (chunk) { bytes.set(chunk, at); at += chunk.length; });
    return bytes.buffer;
  });
}

// Resource package: a little-endian u32 length, a JSON index {"files": [[path, offset, size]]},
// then the files' bytes, offsets counted from the end of the index.
Module.preRun.push(function () {
  addRunDependency('resource package');
  var name = Module.resourcePackage;
  fetch(name)
    .then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return readWithProgress(response, Module.resourcePackageSize || 0);
    })
    .then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      var length = new DataView(buffer).getUint32(0, true);
      var index = JSON.parse(new TextDecoder().decode(bytes.subarray(4, 4 + length)));
      var start = 4 + length;
      // Checked whole before anything is written: a cut-short or odd package is not half used.
      index.files.forEach(function (entry) {
        if (typeof entry[0] !== 'string' || /(^|\/)\.\.(\/|$)|^\//.test(entry[0]) || start + entry[1] + entry[2] > bytes.length)
          throw new Error('the package is damaged at ' + JSON.stringify(entry[0]));
      });
      if (Module.keepForOffline) Module.keepForOffline(name, buffer);
      FS.mkdirTree('/resources');
      index.files.forEach(function (entry) {
        var file = '/resources/' + entry[0];
        FS.mkdirTree(file.substring(0, file.lastIndexOf('/')));
        FS.writeFile(file, bytes.subarray(start + entry[1], start + entry[1] + entry[2]), { canOwn: true });
      });
    })
    .catch(function (error) {
      console.error('resources: cannot load ' + name + ' (' + error.message + '); playing without packaged resources');
    })
    .finally(function () {
      removeRunDependency('resource package');
    });
});

// Data folder: the game keeps its files under $XDG_DATA_HOME/bricklight; "/data" lives in the
// browser's database. Without one (private mode) or when it is full, files stay in memory.
var dataFolder = { available: true, failing: false, syncing: false, again: false, waiting: [] };

function dataFolderFailed(what, error) {
  if (dataFolder.failing) return;
  dataFolder.failing = true;
  console.warn('storage: cannot ' + what + ' the browser database (' + (error && error.message || error) +
               '); progress is kept for this session only');
}

Module.preRun.push(function () {
  FS.mkdir('/data');
  ENV.XDG_DATA_HOME = '/data';
  if (typeof indexedDB === 'undefined' || !indexedDB) {
    dataFolder.available = false;
    dataFolderFailed('read', 'this browser offers none');
    return;
  }
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('data folder');
  try {
    FS.syncfs(true, function (error) {
      if (error) {
        dataFolder.available = false;
        dataFolderFailed('read', error);
      }
      removeRunDependency('data folder');
    });
  } catch (error) {
    dataFolder.available = false;
    dataFolderFailed('read', error);
    removeRunDependency('data folder');
  }
});

// One copy at a time; saves made meanwhile are taken by one more copy when it ends.
Module.persistDataFolder = function () {
  if (!dataFolder.available) return;
  if (dataFolder.syncing) {
    dataFolder.again = true;
    return;
  }
  dataFolder.syncing = true;
  var done = function (error) {
    dataFolder.syncing = false;
    if (error) dataFolderFailed('write', error);
    else dataFolder.failing = false;
    if (dataFolder.again) {
      dataFolder.again = false;
      Module.persistDataFolder();
    } else {
      dataFolder.waiting.splice(0).forEach(function (resolve) { resolve(); });
    }
  };
  try {
    FS.syncfs(false, done);
  } catch (error) {
    done(error);
  }
};

// Resolves once every save so far has been copied to the database (or has failed to be).
Module.dataFolderSettled = function () {
  if (!dataFolder.syncing) return Promise.resolve();
  return new Promise(function (resolve) { dataFolder.waiting.push(resolve); });
};

// Browsers start audio suspended until a gesture (touchend and click count as one, touchstart
// not), and suspend it again when the page goes to the background: every gesture resumes it.
(function () {
  var resume = function () {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running' && context.state !== 'closed') context.resume();
  };
  ['touchend', 'pointerup', 'mouseup', 'keydown', 'click'].forEach(function (type) {
    document.addEventListener(type, resume, true);
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'visible') resume();
  });
})();

// The safe area: insets of env(safe-area-inset-*) in canvas pixels, top, right, bottom, left.
Module.safeAreaInsets = (function () {
  var probe = null, key = '', insets = [0, 0, 0, 0];
  return function () {
    var canvas = Module.canvas;
    // The insets change only with the window's size or orientation: read the style only then.
    var now = innerWidth + 'x' + innerHeight + '@' + devicePixelRatio + ':' + (canvas ? canvas.width : 0);
    if (now === key) return insets;
    key = now;
    if (!probe) {
      probe = document.createElement('div');
      probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe);
    var scale = canvas && canvas.clientWidth ? canvas.width / canvas.clientWidth : window.devicePixelRatio || 1;
    insets = [style.paddingTop, style.paddingRight, style.paddingBottom, style.paddingLeft].map(function (value) {
      return Math.round((parseFloat(value) || 0) * scale);
    });
    return insets;
  };
})();

// Whether the system asks for less motion: the game then leaves out its shakes and page transitions,
// unless the player set that switch in the game.
Module.prefersReducedMotion = (function () {
  var query = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
  return function () { return !!(query && query.matches); };
})();

// The page's rectangle (CSS pixels from the top-left) of the active object at this path ("level 2",
// "level 2/lock"), or null.
Module.locate = function (name) {
  if (!runtimeInitialized) return null;
  var where = JSON.parse(ccall('bricklight_locate', 'string', ['string'], [name]));
  var canvas = Module.canvas, box = canvas.getBoundingClientRect(), scale = canvas.width / box.width;
  return where && { x: box.left + where.x / scale, y: box.top + (canvas.height - where.y - where.height) / scale,
                    width: where.width / scale, height: where.height / scale };
};

// The engine's state: scene, time scale, fingers, frames, fixed steps, screen and safe area.
Module.status = function () {
  if (!runtimeInitialized) return {};
  return JSON.parse(ccall('bricklight_status', 'string', [], []));
};

// The phone's back gesture does what Escape does. While the game answers it (a page to close, a
// level to leave) the page holds one history entry of its own on top of the page's; the gesture
// takes that entry away, and the game gets a back key press. On the map with nothing open the
// entry is dropped, so that the gesture leaves the site as it would anywhere else. Browsers skip
// entries pushed before the player touched the page, so the entry waits for the first touch.
(function () {
  var marker = 'bricklight-back';
  var stays = false, held = history.state === marker, dropping = false;
  var touched = function () { return !navigator.userActivation || navigator.userActivation.hasBeenActive; };
  var settle = function () {
    if (dropping) return;
    if (stays && !held && touched()) {
      history.pushState(marker, '');
      held = true;
    } else if (!stays && held) {
      dropping = true;
      history.back();
    }
  };
  Module.backStaysInGame = function (now) {
    stays = now;
    settle();
  };
  window.addEventListener('popstate', function () {
    held = history.state === marker;
    if (dropping) {
      dropping = false;
    } else if (!held && runtimeInitialized) {
      ccall('bricklight_back', null, [], []);
    }
    settle();
  });
  ['touchend', 'pointerup', 'keydown'].forEach(function (type) { document.addEventListener(type, settle, true); });
})();

// The clipboard: the level codes are copied from the game and pasted into it. Browsers let a page
// write it after a gesture (a tap has just been made) and read it with the player's leave.
Module.copyText = function (text) {
  var fallback = function () {
    var area = document.createElement('textarea');
    area.value = text;
    area.setAttribute('readonly', '');
    area.style.cssText = 'position:fixed;left:-1000px;top:0;opacity:0';
    document.body.appendChild(area);
    area.select();
    try { document.execCommand('copy'); } catch (error) { console.warn('clipboard: cannot copy (' + error.message + ')'); }
    document.body.removeChild(area);
  };
  if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(fallback);
  else fallback();
};
Module.pasteText = function () {
  if (!navigator.clipboard || !navigator.clipboard.readText) return;
  navigator.clipboard.readText()
    .then(function (text) { ccall('bricklight_typed', null, ['string'], [text]); })
    .catch(function (error) { console.warn('clipboard: cannot paste (' + error.message + ')'); });
};

// The page's own text field over the game's while that has the keyboard: a phone shows its keyboard
// and its paste menu for it. The game asks for it in every frame it wants it, at its place in canvas
// pixels from the bottom-left.
(function () {
  var field = null;
  Module.showTextField = function (x, y, width, height, text) {
    var canvas = Module.canvas, box = canvas.getBoundingClientRect(), scale = canvas.width / box.width;
    if (!field) {
      field = document.createElement('textarea');
      field.id = 'text-field';
      field.setAttribute('autocapitalize', 'off');
      field.setAttribute('autocomplete', 'off');
      field.setAttribute('autocorrect', 'off');
      field.spellcheck = false;
      field.addEventListener('input', function () {
        ccall('bricklight_field_input', null, ['string'], [field.value]);
      });
      document.body.appendChild(field);
    }
    if (field.style.display !== 'block') field.value = text;
    field.style.left = (box.left + x / scale) + 'px';
    field.style.top = (box.top + (canvas.height - y - height) / scale) + 'px';
    field.style.width = (width / scale) + 'px';
    field.style.height = (height / scale) + 'px';
    field.style.display = 'block';
  };
  Module.hideTextField = function () {
    if (!field || field.style.display === 'none') return;
    field.blur();
    field.style.display = 'none';
  };
})();
