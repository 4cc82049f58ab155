// The browser host's page side, built into the game's script ahead of the runtime (--pre-js).
// Before main runs it loads the resource package into "/resources" and the data folder from the
// browser's database into "/data"; afterwards it copies each save back to the database at once,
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

// Resource package: checked whole (BrowserPackage.js), then written under a folder of its own and
// moved to "/resources" in one step, so the game sees all of it or none.
Module.preRun.push(function () {
  addRunDependency('resource package');
  var name = Module.resourcePackage;
  fetch(name)
    .then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status);
      return readWithProgress(response, Module.resourcePackageSize || 0);
    })
    .then(function (buffer) {
      var files = checkedResourcePackage(buffer);
      if (Module.keepForOffline) Module.keepForOffline(name, buffer);
      var loading = '/resources-loading';
      FS.mkdirTree(loading);
      files.forEach(function (file) {
        var path = loading + '/' + file.path;
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, file.bytes, { canOwn: true });
      });
      FS.rename(loading, '/resources');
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
// `stored` holds what the database has of each entry (its node, time and size), as far as the
// copies sent to it go.
var dataFolder = { available: true, failing: false, db: null, stored: new Map(), pending: 0, waiting: [] };

function dataFolderFailed(what, error) {
  if (dataFolder.failing) return;
  dataFolder.failing = true;
  console.warn('storage: cannot ' + what + ' the browser database (' + (error && error.message || error) +
               '); progress is kept for this session only');
}

// The files and folders under "/data" now, by path; a save replaces a file with a new node.
function dataFolderEntries() {
  var entries = new Map();
  (function walk(folder) {
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name, node = FS.lookupPath(path, { follow: false }).node;
      if (!FS.isFile(node.mode) && !FS.isDir(node.mode)) return;  // nothing the database can hold
      entries.set(path, { node: node, time: node.timestamp, size: node.usedBytes });
      if (FS.isDir(node.mode)) walk(path);
    });
  })('/data');
  return entries;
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
  var read = function (error) {
    if (error) {
      dataFolder.available = false;
      dataFolderFailed('read', error);
    } else {
      dataFolder.db = IDBFS.dbs['/data'];
      dataFolder.stored = dataFolderEntries();
    }
    removeRunDependency('data folder');
  };
  try {
    FS.syncfs(true, read);
  } catch (error) {
    read(error);
  }
});

// Copies what changed in the data folder to the database at once, in one transaction committed
// before this returns, so a page closed or reloaded right after a save still finds it there.
// Transactions reach the database in the order they were made: a later save lands last.
Module.persistDataFolder = function () {
  if (!dataFolder.available || !dataFolder.db) return;
  var now = dataFolderEntries(), stored = dataFolder.stored;
  var changed = [], removed = [];
  now.forEach(function (entry, path) {
    var was = stored.get(path);
    if (!was || was.node !== entry.node || was.time !== entry.time || was.size !== entry.size) changed.push(path);
  });
  stored.forEach(function (entry, path) {
    if (!now.has(path)) removed.push(path);
  });
  if (!changed.length && !removed.length) return;
  var transaction;
  try {
    transaction = dataFolder.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
  } catch (error) {
    dataFolderFailed('write', error);
    return;
  }
  // Taken as sent; forgotten again if the transaction fails, so the next save sends them anew.
  changed.forEach(function (path) { stored.set(path, now.get(path)); });
  removed.forEach(function (path) { stored.delete(path); });
  dataFolder.pending++;
  var ended = function (error) {
    dataFolder.pending--;
    if (error) {
      changed.concat(removed).forEach(function (path) { stored.delete(path); });
      dataFolderFailed('write', error);
    } else {
      dataFolder.failing = false;
    }
    if (!dataFolder.pending) dataFolder.waiting.splice(0).forEach(function (resolve) { resolve(); });
  };
  transaction.oncomplete = function () { ended(null); };
  transaction.onabort = function () { ended(transaction.error || 'the copy was aborted'); };
  var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
  var abort = function (error) {
    if (!error) return;
    try {
      transaction.abort();
    } catch (ignored) { /* already over */ }
  };
  try {
    changed.sort().forEach(function (path) {
      IDBFS.loadLocalEntry(path, function (error, entry) {
        if (error) return abort(error);
        IDBFS.storeRemoteEntry(store, path, entry, abort);
      });
    });
    removed.sort().reverse().forEach(function (path) { IDBFS.removeRemoteEntry(store, path, abort); });
    if (transaction.commit) transaction.commit();
  } catch (error) {
    abort(error);  // a request refused at once (the transaction is over): it ends as aborted
  }
};

// Resolves once every copy sent so far has reached the database (or has failed to).
Module.dataFolderSettled = function () {
  if (!dataFolder.pending) return Promise.resolve();
  return new Promise(function (resolve) { dataFolder.waiting.push(resolve); });
};

// A page sent to the background or left may not run again: whatever is not sent yet goes now.
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') Module.persistDataFolder();
});
addEventListener('pagehide', function () { Module.persistDataFolder(); });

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
    // The game's text wins unless the player is typing here: a paste through the game's button
    // (which takes the focus away) shows at once.
    if (field.style.display !== 'block' || (document.activeElement !== field && field.value !== text)) field.value = text;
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
