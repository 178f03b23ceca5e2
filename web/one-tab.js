// The game plays in one tab at a time: two tabs would each write whole records from their own
// copy of the save, and the last to write would undo the other's progress. The tab that holds
// the Web Lock plays; another shows that the game is open elsewhere, and starts as soon as the
// lock comes free, that is when the playing tab closes or goes elsewhere. It starts then from
// the save as that tab left it, since the save is read only once the lock is held.
window.marksmanOneTab = (function () {
  'use strict';

  var LOCK = 'marksman-game';

  function showElsewhere(shown) {
    document.documentElement.classList.toggle('elsewhere', shown);
  }

  return {
    // Calls start once this tab holds the game; where the browser has no Web Locks, at once.
    whenOurs: function (start) {
      var locks = navigator.locks;
      if (!locks || !locks.request) {
        start();
        return;
      }
      // The lock is held for as long as the page lives.
      var held = new Promise(function () {});
      var take = function () {
        showElsewhere(false);
        start();
        return held;
      };
      locks.request(LOCK, { ifAvailable: true }, function (lock) {
        if (lock) return take();
        showElsewhere(true);
        return locks.request(LOCK, take);
      }).catch(function () {
        // A page the browser gives no locks to (an opaque origin, say) plays as before.
        showElsewhere(false);
        start();
      });
    },
  };
})();
