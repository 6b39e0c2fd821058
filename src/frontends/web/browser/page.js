// The page's script, linked into the program as an emscripten library: the canvas, the key and pointer
// events, a touch screen's key bar and hidden text field, the notices over the frame, the sound switch
// and the WebAudio output. The C++ side calls the haulaby_* functions below; the page calls the program
// back through the exports of js_page_host.cpp, only while the program is suspended, and resumes it
// only from here, never from inside such a call.
//
// Nothing runs while the game waits: no animation frames, no polling; a timer only for the end of a
// wait (or the next blink phase, which the program asks for as such).

var HaulabyPageLibrary = {
  $HaulabyPage__deps: ['$HaulabyAudio'],
  $HaulabyPage: {
    host: 0,
    context: null,
    border: '',
    // Where the canvas stands, as last placed, and the area the program was last given for it.
    box: '',
    area: '',
    // Set while the program sleeps in haulaby_page_sleep: resumes it.
    resume: null,
    // Set while a notice holds the program in haulaby_page_hold: hides the notice and resumes it.
    gesture: null,
    // How many times the program was resumed, for the page's test: idle waits must not add to it.
    wakeUps: 0,
    firstFrameShown: false,
    // A touch screen: the page shows the key bar and opens the phone's keyboard at typed answers.
    touch: false,
    // The hidden text field that a phone's keyboard types into, and whether an input method is
    // composing in it.
    field: null,
    composing: false,
    // The key bar's typing, as last shown (a KeyBar::Typing: 0 none, 1 text, 2 a number).
    typing: 0,

    // Keys that are only ever held with another: no "any key" to start with.
    modifierKeys: ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock', 'ScrollLock', 'Fn'],

    // Key bits of the program's answer to a key, a tap on the key bar or a text field event.
    forTheGame: 1,
    resumeProgram: 2,

    // The text field's events, as WebPage::FieldEvent numbers them.
    inserted: 0,
    composed: 1,
    compositionEnded: 2,
    deletedBackward: 3,

    // The phone's keyboard for each typing: letters, or digits with a decimal point for a number.
    inputModes: ['none', 'text', 'decimal'],

    start: function(host) {
      HaulabyPage.host = host;
      HaulabyPage.context = document.getElementById('screen').getContext('2d', {alpha: false});
      HaulabyPage.touch = navigator.maxTouchPoints > 0;
      if (HaulabyPage.touch) document.documentElement.classList.add('touch');
      window.addEventListener('keydown', HaulabyPage.onKeyDown);
      window.addEventListener('keyup', function() { _haulaby_page_key_up(HaulabyPage.host); });
      window.addEventListener('pointerdown', HaulabyPage.onPointerDown);
      // The program lays the picture out anew in the page's new size, or in the part of it that the
      // phone's keyboard leaves visible.
      window.addEventListener('resize', HaulabyPage.layOut);
      if (window.visualViewport) {
        window.visualViewport.addEventListener('resize', HaulabyPage.layOut);
        window.visualViewport.addEventListener('scroll', HaulabyPage.layOut);
      }
      HaulabyPage.startTextField();
      HaulabyPage.startKeyBar();
      var button = document.getElementById('sound');
      button.addEventListener('pointerdown', function(event) { event.stopPropagation(); });
      button.addEventListener('click', function(event) {
        event.stopPropagation();
        HaulabyAudio.unlock();
        HaulabyAudio.setOn(!HaulabyAudio.on);
        // Focus stays with the page, so that Space and Enter go to the game and not to the button.
        button.blur();
      });
      HaulabyAudio.setOn(HaulabyAudio.loadSetting());
      HaulabyPage.placePage();
      // The page's test hook: the screen as text, how often the program woke, the sound's state, the
      // recording of the game.
      window.haulabyScreenText = function() { return UTF8ToString(_haulaby_page_screen_text(HaulabyPage.host)); };
      window.haulabyWakeUps = function() { return HaulabyPage.wakeUps; };
      window.haulabySound = function() {
        var audio = HaulabyAudio;
        return {state: audio.context ? audio.context.state : 'none', unavailable: audio.unavailable,
                lead: audio.lead, handed: audio.handed, runs: audio.runs, chained: audio.chained,
                past: audio.past, dropped: audio.dropped, tones: audio.log.slice()};
      };
      window.haulabyRecording = function() { return UTF8ToString(_haulaby_page_recording(HaulabyPage.host)); };
    },

    // The part of the page that is on the screen, in CSS pixels: the visual viewport, which a phone's
    // keyboard shortens, unless the player has zoomed in (then the page as laid out, which the zoom
    // enlarges as usual).
    visibleArea: function() {
      var view = window.visualViewport;
      if (view && Math.abs(view.scale - 1) < 0.01) {
        return {left: view.offsetLeft, top: view.offsetTop, width: view.width, height: view.height};
      }
      var root = document.documentElement;
      return {left: 0, top: 0, width: root.clientWidth, height: root.clientHeight};
    },

    // Puts the page's box (the stage for the screen and the key bar, inside the safe areas) on the
    // visible area.
    placePage: function() {
      var area = HaulabyPage.visibleArea();
      var style = document.getElementById('page').style;
      style.left = area.left + 'px';
      style.top = area.top + 'px';
      style.width = area.width + 'px';
      style.height = area.height + 'px';
    },

    // The stage's box in the device's pixels, where the program draws the picture at that resolution
    // itself (the browser only puts it on the screen), so that it is as sharp as the window's.
    stageArea: function() {
      var stage = document.getElementById('stage').getBoundingClientRect();
      var ratio = window.devicePixelRatio;
      var left = Math.round(stage.left * ratio);
      var top = Math.round(stage.top * ratio);
      return [left, top, Math.round(stage.right * ratio) - left, Math.round(stage.bottom * ratio) - top];
    },

    layOut: function() {
      HaulabyPage.placePage();
      var area = HaulabyPage.stageArea();
      if (area.join() === HaulabyPage.area) return;
      HaulabyPage.area = area.join();
      _haulaby_page_resize(HaulabyPage.host, area[0], area[1], area[2], area[3]);
    },

    // Tells the program what a key press does in the page; the answer resumes the program where it
    // waits for it.
    answered: function(answer) {
      if ((answer & HaulabyPage.resumeProgram) && HaulabyPage.resume) HaulabyPage.resume();
    },

    onKeyDown: function(event) {
      HaulabyAudio.unlock();
      var ctrl = event.ctrlKey;
      var alt = event.altKey;
      // AltGr types characters (and some systems report it as Ctrl+Alt): it is no Alt of the PC.
      if (event.getModifierState('AltGraph')) ctrl = alt = false;
      var modifiers = (ctrl ? 1 : 0) | (alt ? 2 : 0) | (event.shiftKey ? 4 : 0) |
                      (event.getModifierState('NumLock') ? 8 : 0);
      var stack = stackSave();
      var answer = _haulaby_page_key_down(HaulabyPage.host, allocateUTF8OnStack(event.code || ''),
                                          allocateUTF8OnStack(event.key || ''), modifiers);
      stackRestore(stack);
      if (answer & HaulabyPage.forTheGame) event.preventDefault();
      if (HaulabyPage.gesture) {
        if (HaulabyPage.modifierKeys.indexOf(event.key) < 0) HaulabyPage.gesture();
      } else {
        HaulabyPage.answered(answer);
      }
    },

    onPointerDown: function() {
      HaulabyAudio.unlock();
      if (HaulabyPage.gesture) HaulabyPage.gesture();
    },

    // The hidden text field: phones' keyboards send no key codes worth reading (Android's send 229 for
    // every key), so what they type is read from the field, which is emptied after each character and
    // at the end of a composition. A keydown the game took is prevented, so a hardware keyboard types
    // nothing into the field (and where a phone's types its character anyway, the program drops it).
    startTextField: function() {
      var field = HaulabyPage.field = document.getElementById('typing');
      var tell = function(event, text) {
        var stack = stackSave();
        var answer = _haulaby_page_text_field(HaulabyPage.host, event, allocateUTF8OnStack(text));
        stackRestore(stack);
        HaulabyPage.answered(answer);
      };
      field.addEventListener('compositionstart', function() { HaulabyPage.composing = true; });
      field.addEventListener('compositionend', function() {
        HaulabyPage.composing = false;
        var text = field.value;
        field.value = '';
        tell(HaulabyPage.compositionEnded, text);
      });
      // Deletions and line breaks change nothing in an empty field: they are taken before they happen.
      field.addEventListener('beforeinput', function(event) {
        if (HaulabyPage.composing) return;
        if (event.inputType === 'deleteContentBackward') {
          event.preventDefault();
          tell(HaulabyPage.deletedBackward, '');
        } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
          event.preventDefault();
          tell(HaulabyPage.inserted, '\n');
        }
      });
      field.addEventListener('input', function() {
        if (HaulabyPage.composing) {
          tell(HaulabyPage.composed, field.value);
          return;
        }
        var text = field.value;
        field.value = '';
        if (text) tell(HaulabyPage.inserted, text);
      });
    },

    // The key bar under the screen: its buttons never take the focus (the keys reach the game from
    // where it is, and the phone's keyboard stays as it is), and a tap or a click on one is the key.
    startKeyBar: function() {
      var bar = document.getElementById('keys');
      bar.addEventListener('mousedown', function(event) { event.preventDefault(); });
      bar.addEventListener('click', function(event) {
        var button = event.target.closest('button');
        if (!button) return;
        HaulabyAudio.unlock();
        if (button.id === 'open-keyboard') {
          HaulabyPage.openKeyboard();
          return;
        }
        HaulabyPage.answered(_haulaby_page_key_bar_pressed(HaulabyPage.host, Number(button.dataset.index)));
      });
      // At a typed answer a tap on the screen (or anywhere else but a key or the sound switch) opens
      // the phone's keyboard too.
      window.addEventListener('click', function(event) {
        if (HaulabyPage.typing && !event.target.closest('#keys, #sound')) HaulabyPage.openKeyboard();
      });
    },

    // Focuses the text field, which opens the phone's keyboard when done inside a tap (iOS opens it
    // only then).
    openKeyboard: function() {
      if (HaulabyPage.touch) HaulabyPage.field.focus({preventScroll: true});
    },

    // The program calls this only when a read waits for something else than the last.
    showKeyBar: function(labels, wide, typing) {
      var page = HaulabyPage;
      var field = page.field;
      var mode = page.inputModes[typing];
      var bar = document.getElementById('keys');
      var addKey = function(label) {
        var key = document.createElement('button');
        key.type = 'button';
        key.tabIndex = -1;
        key.textContent = label;
        return bar.appendChild(key);
      };
      bar.textContent = '';
      if (typing) addKey('Keyboard').id = 'open-keyboard';
      (labels ? labels.split('\n') : []).forEach(function(label, index) {
        var key = addKey(label);
        key.dataset.index = index;
        if (wide & (1 << index)) key.className = 'wide';
      });
      // A keyboard of another kind comes with the next focus.
      if (document.activeElement === field && field.getAttribute('inputmode') !== mode) field.blur();
      field.setAttribute('inputmode', mode);
      page.typing = typing;
      if (!typing) {
        field.blur();
      } else {
        page.openKeyboard();
      }
    },
  },

  haulaby_page_start__deps: ['$HaulabyPage'],
  haulaby_page_start: function(host) { HaulabyPage.start(host); },

  haulaby_page_area__deps: ['$HaulabyPage'],
  haulaby_page_area: function(area) {
    var box = HaulabyPage.stageArea();
    HaulabyPage.area = box.join();
    for (var i = 0; i < 4; i++) HEAP32[(area >> 2) + i] = box[i];
  },

  haulaby_page_show_key_bar__deps: ['$HaulabyPage'],
  haulaby_page_show_key_bar: function(labels, wide, typing) {
    HaulabyPage.showKeyBar(UTF8ToString(labels), wide, typing);
  },

  haulaby_page_show_frame__deps: ['$HaulabyPage'],
  haulaby_page_show_frame: function(pixels, left, top, width, height, x, y, changedWidth, changedHeight,
                                    red, green, blue) {
    var page = HaulabyPage;
    var canvas = page.context.canvas;
    var ratio = window.devicePixelRatio;
    var box = [left, top, width, height, ratio].join();
    if (box !== page.box) {
      page.box = box;
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
      }
      // One canvas pixel on each pixel of the device, where the program put the picture.
      canvas.style.left = (left / ratio) + 'px';
      canvas.style.top = (top / ratio) + 'px';
      canvas.style.width = (width / ratio) + 'px';
      canvas.style.height = (height / ratio) + 'px';
    }
    // A view of the program's picture, no copy: only the changed rectangle goes to the canvas.
    var picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4), width, height);
    page.context.putImageData(picture, 0, 0, x, y, changedWidth, changedHeight);
    var border = 'rgb(' + red + ',' + green + ',' + blue + ')';
    if (border !== page.border) {
      page.border = border;
      document.body.style.backgroundColor = border;
    }
    if (!page.firstFrameShown) {
      page.firstFrameShown = true;
      performance.mark('haulaby-first-frame');
    }
  },

  haulaby_page_sleep__deps: ['$HaulabyPage'],
  haulaby_page_sleep: function(seconds) {
    return Asyncify.handleSleep(function(wakeUp) {
      var timer = null;
      HaulabyPage.resume = function() {
        if (timer !== null) clearTimeout(timer);
        HaulabyPage.resume = null;
        HaulabyPage.wakeUps++;
        wakeUp();
      };
      if (seconds !== Infinity) timer = setTimeout(HaulabyPage.resume, Math.max(0, Math.ceil(seconds * 1000)));
    });
  },

  haulaby_page_hold__deps: ['$HaulabyPage'],
  haulaby_page_hold: function(notice) {
    return Asyncify.handleSleep(function(wakeUp) {
      var shown = document.getElementById(notice === 0 ? 'press-to-start' : 'game-ended');
      shown.hidden = false;
      HaulabyPage.gesture = function() {
        shown.hidden = true;
        HaulabyPage.gesture = null;
        HaulabyPage.wakeUps++;
        wakeUp();
      };
    });
  },

  // The PC speaker's tones as square waves, each scheduled on the audio clock right where the one
  // before ends. Browsers keep sound off until the player acts, so the output starts with the first
  // key or click (unlock); tones handed over before that are not heard. Sound never stops the game:
  // where the browser gives the page no WebAudio, the game plays silently and the switch says so.
  $HaulabyAudio: {
    context: null,
    volume: null,
    on: true,
    // Why the browser gives the page no sound, once unlock found out; empty while it may have some.
    unavailable: '',
    // Where on the audio clock the last tone handed over ends; a tone handed over after that starts a run.
    end: 0,
    // Set while the context is suspended because it fell idle (not by the browser): the next tone resumes it.
    asleep: false,
    idleTimer: null,
    // The oscillators not yet over, so that stop can silence them.
    sounding: [],
    // For the page's test: tones handed over, those that start a run, those that start right where
    // the one before ends, those that would have started in the past (never), those dropped while the
    // context does not run, and the last tones as {frequency, length, handed, start} on the audio clock.
    handed: 0,
    runs: 0,
    chained: 0,
    past: 0,
    dropped: 0,
    log: [],
    logSize: 512,
    level: 0.06,
    restFrequency: 32767,
    secondsPer32ndTick: 1 / 18.2 / 32,
    // The first tone of a run starts this long after it is handed over, as the window's square wave has
    // a lead: each tone after it comes as the one before ends, a wait's ordinary lateness later, and
    // still finds its start ahead of the audio clock instead of being started late and clipped.
    lead: 0.05,
    // A running context wakes the browser's audio thread for every buffer, sound or not, so it is
    // suspended this long after the last tone, as the window releases its sound device.
    idleDelay: 1,
    // While the context does not run (resuming, or never started where the browser has no sound
    // device) its clock stands still: tones are kept only this far ahead of it, so none pile up.
    aheadWhileStopped: 1,

    unlock: function() {
      var audio = HaulabyAudio;
      if (audio.context || audio.unavailable) {
        if (audio.context && audio.context.state !== 'running' && !audio.asleep) audio.resume();
        return;
      }
      try {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) throw new Error('this browser has no WebAudio');
        var context = new Context();
        audio.volume = context.createGain();
        audio.volume.gain.value = audio.on ? audio.level : 0;
        audio.volume.connect(context.destination);
        audio.context = context;
      } catch (e) {
        audio.context = null;
        audio.unavailable = String(e && e.message || e) || 'no sound';
        audio.showSwitch();
        return;
      }
      audio.resume();
    },

    resume: function() {
      var audio = HaulabyAudio;
      audio.asleep = false;
      audio.settle(audio.context.resume());
    },

    // Suspends the context once the last tone has been over for idleDelay on its clock (a context
    // that resumed late runs behind the timer).
    sleepWhenIdle: function() {
      var audio = HaulabyAudio;
      if (audio.idleTimer !== null) clearTimeout(audio.idleTimer);
      var left = audio.end + audio.idleDelay - audio.context.currentTime;
      audio.idleTimer = setTimeout(function() {
        audio.idleTimer = null;
        // A context that never started (the browser found no sound device) is suspended too: its
        // clock stands, but the browser may keep stepping its graph without a device.
        var running = audio.context.state === 'running';
        if (running && audio.context.currentTime < audio.end + audio.idleDelay - 0.01) {
          audio.sleepWhenIdle();
        } else {
          audio.asleep = true;
          audio.settle(audio.context.suspend());
        }
      }, Math.max(0, Math.ceil(left * 1000)));
    },

    // A refused resume or suspend only leaves the page silent, never an unhandled error.
    settle: function(promise) {
      if (promise && promise.catch) promise.catch(function() {});
    },

    play: function(frequency, length) {
      var audio = HaulabyAudio;
      if (!audio.context) return;
      if (audio.context.state !== 'running') audio.resume();
      var now = audio.context.currentTime;
      var chained = audio.end > now;
      var start = chained ? audio.end : now + audio.lead;
      if (audio.context.state !== 'running' && start - now > audio.aheadWhileStopped) {
        audio.dropped++;
        return;
      }
      audio.handed++;
      if (chained) audio.chained++;
      else audio.runs++;
      if (start < now) audio.past++;
      audio.log.push({frequency: frequency, length: length, handed: now, start: start});
      if (audio.log.length > audio.logSize) audio.log.shift();
      audio.end = start + length * audio.secondsPer32ndTick;
      audio.sleepWhenIdle();
      audio.sounding = audio.sounding.filter(function(tone) { return tone.end > now; });
      if (frequency === audio.restFrequency) return;
      var tone = audio.context.createOscillator();
      tone.type = 'square';
      tone.frequency.value = frequency;
      tone.connect(audio.volume);
      tone.start(start);
      tone.stop(audio.end);
      audio.sounding.push({oscillator: tone, end: audio.end});
    },

    stop: function() {
      var audio = HaulabyAudio;
      if (!audio.context) return;
      audio.sounding.forEach(function(tone) {
        tone.oscillator.stop();
        tone.oscillator.disconnect();
      });
      audio.sounding = [];
      audio.end = audio.context.currentTime;
      audio.sleepWhenIdle();
    },

    setOn: function(on) {
      var audio = HaulabyAudio;
      audio.on = on;
      if (audio.volume) audio.volume.gain.value = on ? audio.level : 0;
      audio.showSwitch();
      // Pages opened from a file may not have storage (it throws there): the switch then lasts a visit.
      try {
        window.localStorage.setItem('haulaby.sound', on ? 'on' : 'off');
      } catch (e) {
      }
    },

    showSwitch: function() {
      var audio = HaulabyAudio;
      var button = document.getElementById('sound');
      if (audio.unavailable) {
        button.textContent = 'Sound: unavailable';
        button.title = 'The browser gives this page no sound (' + audio.unavailable + '); the game plays silently.';
        button.disabled = true;
        button.setAttribute('aria-pressed', 'false');
        return;
      }
      button.textContent = audio.on ? 'Sound: on' : 'Sound: off';
      button.setAttribute('aria-pressed', audio.on ? 'true' : 'false');
    },

    loadSetting: function() {
      try {
        return window.localStorage.getItem('haulaby.sound') !== 'off';
      } catch (e) {
        return true;
      }
    },
  },

  haulaby_audio_play__deps: ['$HaulabyAudio'],
  haulaby_audio_play: function(frequency, length) { HaulabyAudio.play(frequency, length); },

  haulaby_audio_stop__deps: ['$HaulabyAudio'],
  haulaby_audio_stop: function() { HaulabyAudio.stop(); },
};

mergeInto(LibraryManager.library, HaulabyPageLibrary);
