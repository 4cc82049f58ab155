// Starts the game on this page: the options the address asks for, the splash until the first
// frame, and the service worker that keeps the game for offline play.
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

  var splash = document.getElementById('splash');
  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    firstFrameDrawn: function () {
      performance.mark('bricklight-first-frame');
      splash.classList.add('gone');
    },
    gameOver: function () {
      document.documentElement.dataset.gameOver = 'true';
    },
    onAbort: function (what) {
      splash.classList.remove('gone');
      document.getElementById('splash-text').textContent = 'The game stopped: ' + what;
    },
  };

  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('page: no offline copy (' + error.message + ')');
    });
  }
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  document.addEventListener('gesturestart', function (event) { event.preventDefault(); });
})();
