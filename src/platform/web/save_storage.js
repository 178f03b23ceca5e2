// The page's save: the entries under "marksman/" (and the damaged ones moved aside under
// "marksman-damaged/") in IndexedDB, read whole before the program starts, so the game reads
// them synchronously. Each commit is one transaction with strict durability: it lands whole
// or not at all, and it is on the disk when it answers, so a browser killed a moment later
// loses nothing it acknowledged (localStorage is written to the disk seconds after it says it
// took a value). A save that an earlier version kept in localStorage is read once and moved
// across in one transaction. Where IndexedDB cannot be opened, localStorage keeps the save,
// each commit made whole by undoing its writes when one is refused. Loaded ahead of the
// program with --pre-js.
Module.marksmanSave = (function () {
  'use strict';

  var DATABASE = 'marksman';
  var ENTRIES = 'entries';
  var PREFIXES = ['marksman/', 'marksman-damaged/'];
  // Set in the database once localStorage has been read and moved across: it is never read
  // again. The same mark in localStorage says that the save lives in the database, so a
  // database that cannot be opened then is not mistaken for a new game.
  var MOVED_ACROSS = 'marksman-meta/moved-from-localStorage';
  var IN_DATABASE = 'marksman-meta/save-in-indexeddb';
  // No storage at all; IndexedDB; localStorage; a save that is there but cannot be read now.
  var NONE = 0, INDEXED_DB = 1, LOCAL_STORAGE = 2, UNREACHABLE = 3;

  var kind = NONE;
  var database = null;
  var entries = {};

  function saved(key) {
    return PREFIXES.some(function (prefix) { return key.indexOf(prefix) === 0; });
  }

  function problemOf(error) {
    if (!error) return 'Error: the storage gave no reason';
    return error.name ? error.name + ': ' + error.message : 'Error: ' + String(error);
  }

  function localArea() {
    try {
      return window.localStorage;
    } catch (e) {
      return null;
    }
  }

  // Whether localStorage can be read and written at all (private modes and blocked storage).
  function localUsable(area) {
    if (!area) return false;
    try {
      area.setItem('marksman-probe', '1');
      area.removeItem('marksman-probe');
      return true;
    } catch (e) {
      // A full storage still reads; only a store that cannot even be read is unusable.
      try { area.getItem('marksman-probe'); return true; } catch (e2) { return false; }
    }
  }

  function localEntries(area) {
    var found = {};
    if (!area) return found;
    try {
      for (var i = 0; i < area.length; ++i) {
        var key = area.key(i);
        if (key !== null && saved(key)) found[key] = area.getItem(key);
      }
    } catch (e) {}
    return found;
  }

  function useLocalStorage(done) {
    var area = localArea();
    var inDatabase = false;
    try { inDatabase = !!area && area.getItem(IN_DATABASE) !== null; } catch (e) {}
    if (inDatabase) {
      kind = UNREACHABLE;
    } else if (localUsable(area)) {
      kind = LOCAL_STORAGE;
      entries = localEntries(area);
    }
    done();
  }

  // One read-write transaction reads the database and, the first time, takes in what
  // localStorage holds (a key the database has already is newer there).
  function readAndMoveAcross(done) {
    var area = localArea();
    var transaction = database.transaction(ENTRIES, 'readwrite', { durability: 'strict' });
    var store = transaction.objectStore(ENTRIES);
    var keys = null, values = null, local = {}, moving = false;
    var found = {};
    function both() {
      if (!keys || !values) return;
      keys.forEach(function (key, i) { found[key] = values[i]; });
      if (found[MOVED_ACROSS] !== undefined) return;
      local = localEntries(area);
      Object.keys(local).forEach(function (key) {
        if (found[key] === undefined) store.put(local[key], key);
      });
      store.put('1', MOVED_ACROSS);
      moving = true;
    }
    store.getAllKeys().onsuccess = function (event) { keys = event.target.result; both(); };
    store.getAll().onsuccess = function (event) { values = event.target.result; both(); };
    transaction.oncomplete = function () {
      if (moving) {
        try { area.setItem(IN_DATABASE, '1'); } catch (e) {}
        Object.keys(local).forEach(function (key) {
          if (found[key] === undefined) found[key] = local[key];
          try { area.removeItem(key); } catch (e) {}
        });
      }
      finish(found, done);
    };
    transaction.onabort = function () {
      if (!keys || !values) {
        // Playing on what was not read would write a new game over the save.
        kind = UNREACHABLE;
        done();
        return;
      }
      // Not taken in this time: the entries still stand in localStorage, the next start tries again.
      Object.keys(local).forEach(function (key) {
        if (found[key] === undefined) found[key] = local[key];
      });
      finish(found, done);
    };
  }

  function finish(found, done) {
    entries = {};
    Object.keys(found).forEach(function (key) {
      if (saved(key) && typeof found[key] === 'string') entries[key] = found[key];
    });
    kind = INDEXED_DB;
    done();
  }

  function load(done) {
    var request;
    try {
      request = window.indexedDB && window.indexedDB.open(DATABASE, 1);
    } catch (e) {
      request = null;
    }
    if (!request) {
      useLocalStorage(done);
      return;
    }
    request.onupgradeneeded = function () { request.result.createObjectStore(ENTRIES); };
    request.onerror = function (event) {
      event.preventDefault();
      useLocalStorage(done);
    };
    request.onsuccess = function () {
      database = request.result;
      // A newer page asking for another version of the database gets it.
      database.onversionchange = function () { database.close(); };
      try {
        readAndMoveAcross(done);
      } catch (e) {
        database = null;
        useLocalStorage(done);
      }
    };
  }

  function settle(id, problem) {
    Module.ccall('marksman_save_settled', null, ['number', 'string'], [id, problem]);
  }

  function commitToDatabase(id, list) {
    var transaction = null;
    try {
      transaction = database.transaction(ENTRIES, 'readwrite', { durability: 'strict' });
      var store = transaction.objectStore(ENTRIES);
      list.forEach(function (entry) { store.put(entry[1], entry[0]); });
      if (transaction.commit) transaction.commit();
    } catch (e) {
      try { if (transaction) transaction.abort(); } catch (e2) {}
      return problemOf(e);
    }
    transaction.oncomplete = function () {
      list.forEach(function (entry) { entries[entry[0]] = entry[1]; });
      settle(id, '');
    };
    transaction.onabort = function () { settle(id, problemOf(transaction.error)); };
    return null;
  }

  function restore(area, key, old) {
    try {
      if (old === null) area.removeItem(key);
      else area.setItem(key, old);
    } catch (e) {}
  }

  function commitToLocalStorage(list) {
    var area = localArea();
    if (!area) return 'Error: localStorage is gone';
    var done = [];
    for (var i = 0; i < list.length; ++i) {
      var key = list[i][0];
      var old = area.getItem(key);
      try {
        area.setItem(key, list[i][1]);
      } catch (e) {
        // Undone newest first, each step goes back to a state that fitted before.
        for (var j = done.length - 1; j >= 0; --j) restore(area, done[j][0], done[j][1]);
        return problemOf(e);
      }
      done.push([key, old]);
    }
    list.forEach(function (entry) { entries[entry[0]] = entry[1]; });
    return '';
  }

  Module.preRun = [].concat(Module.preRun || []);
  Module.preRun.push(function () {
    Module.addRunDependency('marksman-save');
    load(function () { Module.removeRunDependency('marksman-save'); });
  });

  return {
    kind: function () { return kind; },
    keys: function (prefix) {
      return Object.keys(entries).filter(function (key) { return key.indexOf(prefix) === 0; }).sort();
    },
    get: function (key) { return entries.hasOwnProperty(key) ? entries[key] : null; },
    has: function (key) { return entries.hasOwnProperty(key); },
    // Null while the transaction travels (its answer goes to marksman_save_settled), '' when the
    // entries landed at once, else why they were refused.
    commit: function (id, list) {
      if (kind === INDEXED_DB) return commitToDatabase(id, list);
      if (kind === LOCAL_STORAGE) return commitToLocalStorage(list);
      return 'Error: no storage';
    },
    // Moves an entry's text to another key; nothing is lost when that fails.
    move: function (from, to) {
      if (!entries.hasOwnProperty(from)) return false;
      var text = entries[from];
      if (kind === INDEXED_DB) {
        try {
          var transaction = database.transaction(ENTRIES, 'readwrite', { durability: 'strict' });
          transaction.objectStore(ENTRIES).put(text, to);
          transaction.objectStore(ENTRIES).delete(from);
        } catch (e) {
          return false;
        }
      } else {
        var area = localArea();
        try {
          area.setItem(to, text);
        } catch (e) {
          return false;
        }
        area.removeItem(from);
      }
      entries[to] = text;
      delete entries[from];
      return true;
    },
  };
})();
