// Starts the game on this page: the options the address asks for, the splash with the download's
// progress until the first frame, and the service worker that keeps the game for offline play.
(function () {
  var query = new URLSearchParams(location.search);
  var number = function (name) {
    var value = query.get(name);
    return value !== null && /^[0-9]{1,9}$/.test(value) ? value : null;
  };
  // Only numbers and flags come from the address: nothing in it names a file or a folder.
  var args = [];
  if (number('level')) args.push('--level', number('level'));
  else args.push('--scene', 'Menu');
  if (query.has('autoplay')) args.push('--autoplay');
  if (number('seed')) args.push('--seed', number('seed'));
  if (query.has('mute')) args.push('--mute');
  // A shared level: a code of the URL-safe alphabet, nothing else.
  var code = query.get('level-code');
  if (code !== null && /^[A-Za-z0-9_-]{1,65536}$/.test(code)) args.push('--level-code', code);

  // The service worker's cache for this build (the staging writes both names).
  var offlineCache = 'bricklight-@VERSION@';
  var offline = 'serviceWorker' in navigator && window.isSecureContext && 'caches' in window;
  var kept = [];

  var splash = document.getElementById('splash');
  var bar = document.getElementById('splash-bar');
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    resourcePackageSize: @DATA_SIZE@,
    downloadProgress: function (received, total) {
      var share = total > 0 ? Math.min(1, received / total) : 0;
      bar.firstElementChild.style.width = (share * 100).toFixed(1) + '%';
      bar.setAttribute('aria-valuenow', Math.round(share * 100));
    },
    // What the page downloaded goes straight into the worker's cache: the worker, installed after
    // the first frame, takes it from there instead of downloading it a second time.
    keepForOffline: function (name, bytes) {
      if (!offline) return;
      kept.push(caches.open(offlineCache)
        .then(function (cache) {
          return cache.put(name, new Response(bytes, { headers: { 'Content-Type': 'application/octet-stream' } }));
        })
        .catch(function (error) { console.warn('page: ' + name + ' is not kept offline (' + error.message + ')'); }));
    },
    firstFrameDrawn: function () {
      performance.mark('bricklight-first-frame');
      splash.classList.add('gone');
      if (offline) Promise.all(kept).then(registerWorker);
    },
    gameOver: function () {
      document.documentElement.dataset.gameOver = 'true';
    },
    onAbort: function (what) {
      splash.classList.remove('gone');
      document.getElementById('splash-text').textContent = 'The game stopped: ' + what;
    },
  };

  function registerWorker() {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('page: no offline copy (' + error.message + ')');
    });
  }
  // The page's menu stays away from the game, but for its text field: a code is pasted there.
  document.addEventListener('contextmenu', function (event) {
    if (event.target.id !== 'text-field') event.preventDefault();
  });
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
})();
