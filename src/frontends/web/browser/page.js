// The page's script, linked into the program as an emscripten library: the canvas, the key and pointer
// events, the notices over the frame, the sound switch and the WebAudio output. The C++ side calls the
// haulaby_* functions below; the page calls the program back through the exports of js_page_host.cpp,
// only while the program is suspended, and resumes it only from here, never from inside such a call.
//
// Nothing runs while the game waits: no animation frames, no polling; a timer only for the end of a
// wait (or the next blink phase, which the program asks for as such).

var HaulabyPageLibrary = {
  $HaulabyPage__deps: ['$HaulabyAudio'],
  $HaulabyPage: {
    host: 0,
    context: null,
    border: '',
    // Where the canvas stands, as last placed.
    box: '',
    // Set while the program sleeps in haulaby_page_sleep: resumes it.
    resume: null,
    // Set while a notice holds the program in haulaby_page_hold: hides the notice and resumes it.
    gesture: null,
    // How many times the program was resumed, for the page's test: idle waits must not add to it.
    wakeUps: 0,
    firstFrameShown: false,

    // Keys that are only ever held with another: no "any key" to start with.
    modifierKeys: ['Shift', 'Control', 'Alt', 'AltGraph', 'Meta', 'OS', 'CapsLock', 'NumLock', 'ScrollLock', 'Fn'],

    // Key bits of haulaby_page_key_down's answer.
    forTheGame: 1,
    resumeProgram: 2,

    start: function(host) {
      HaulabyPage.host = host;
      HaulabyPage.context = document.getElementById('screen').getContext('2d', {alpha: false});
      window.addEventListener('keydown', HaulabyPage.onKeyDown);
      window.addEventListener('pointerdown', HaulabyPage.onPointerDown);
      // The program lays the picture out in the page's new size and draws it whole.
      window.addEventListener('resize', function() {
        _haulaby_page_resize(HaulabyPage.host, HaulabyPage.width(), HaulabyPage.height());
      });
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
      // The page's test hook: the screen as text, how often the program woke, the sound's state.
      window.haulabyScreenText = function() { return UTF8ToString(_haulaby_page_screen_text(HaulabyPage.host)); };
      window.haulabyWakeUps = function() { return HaulabyPage.wakeUps; };
      window.haulabySound = function() {
        var audio = HaulabyAudio;
        return {state: audio.context ? audio.context.state : 'none', handed: audio.handed,
                afterSilence: audio.afterSilence, chained: audio.chained};
      };
    },

    // The page's size in the device's pixels: the program draws the picture at that resolution itself
    // (the browser only puts it on the screen), so that it is as sharp as the window's.
    width: function() { return Math.round(document.documentElement.clientWidth * window.devicePixelRatio); },
    height: function() { return Math.round(document.documentElement.clientHeight * window.devicePixelRatio); },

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
      } else if ((answer & HaulabyPage.resumeProgram) && HaulabyPage.resume) {
        HaulabyPage.resume();
      }
    },

    onPointerDown: function() {
      HaulabyAudio.unlock();
      if (HaulabyPage.gesture) HaulabyPage.gesture();
    },
  },

  haulaby_page_start__deps: ['$HaulabyPage'],
  haulaby_page_start: function(host) { HaulabyPage.start(host); },

  haulaby_page_width__deps: ['$HaulabyPage'],
  haulaby_page_width: function() { return HaulabyPage.width(); },
  haulaby_page_height__deps: ['$HaulabyPage'],
  haulaby_page_height: function() { return HaulabyPage.height(); },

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
  // key or click (unlock); tones handed over before that are not heard.
  $HaulabyAudio: {
    context: null,
    volume: null,
    on: true,
    // Where on the audio clock the last tone handed over ends, unless the output is silent (at the start
    // and after stop). (No Infinity here: emscripten writes this object out as JSON.)
    end: 0,
    silent: true,
    // The oscillators not yet over, so that stop can silence them.
    sounding: [],
    // For the page's test: tones handed over, those started after a silence and those that start
    // right where the one before ends.
    handed: 0,
    afterSilence: 0,
    chained: 0,
    level: 0.06,
    restFrequency: 32767,
    secondsPer32ndTick: 1 / 18.2 / 32,
    // A tone handed over this late after the one before still starts where that one ended (it is cut at
    // its start instead): a wait's ordinary lateness makes no gap. Later than this, the tone starts now.
    lateness: 0.05,

    unlock: function() {
      var audio = HaulabyAudio;
      if (!audio.context) {
        var Context = window.AudioContext || window.webkitAudioContext;
        if (!Context) return;
        audio.context = new Context();
        audio.volume = audio.context.createGain();
        audio.volume.gain.value = audio.on ? audio.level : 0;
        audio.volume.connect(audio.context.destination);
      }
      if (audio.context.state === 'suspended') audio.context.resume();
    },

    play: function(frequency, length) {
      var audio = HaulabyAudio;
      if (!audio.context) return;
      var now = audio.context.currentTime;
      var start = !audio.silent && now - audio.end < audio.lateness ? audio.end : now;
      audio.handed++;
      if (audio.silent) audio.afterSilence++;
      else if (start === audio.end) audio.chained++;
      audio.silent = false;
      audio.end = start + length * audio.secondsPer32ndTick;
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
      audio.sounding.forEach(function(tone) {
        tone.oscillator.stop();
        tone.oscillator.disconnect();
      });
      audio.sounding = [];
      audio.silent = true;
    },

    setOn: function(on) {
      var audio = HaulabyAudio;
      audio.on = on;
      if (audio.volume) audio.volume.gain.value = on ? audio.level : 0;
      var button = document.getElementById('sound');
      button.textContent = on ? 'Sound: on' : 'Sound: off';
      button.setAttribute('aria-pressed', on ? 'true' : 'false');
      // Pages opened from a file may not have storage (it throws there): the switch then lasts a visit.
      try {
        window.localStorage.setItem('haulaby.sound', on ? 'on' : 'off');
      } catch (e) {
      }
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
