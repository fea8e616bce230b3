// The page around the game: it sizes the canvas to the window, shows a problem
// the game reports (such as an archive that did not arrive), and tells the
// game's runtime where to draw.
"use strict";

(function () {
  const canvas = document.getElementById("canvas");
  const problem = document.getElementById("problem");
  const STAGE_WIDTH = 800;
  const STAGE_HEIGHT = 480;

  // The largest size of the stage's shape that fits the window.
  function fit() {
    const scale = Math.min(window.innerWidth / STAGE_WIDTH, window.innerHeight / STAGE_HEIGHT);
    canvas.style.width = Math.floor(STAGE_WIDTH * scale) + "px";
    canvas.style.height = Math.floor(STAGE_HEIGHT * scale) + "px";
  }
  window.addEventListener("resize", fit);
  fit();

  window.vornholmShowProblem = function (text) {
    problem.textContent = text;
    problem.style.display = "block";
  };

  window.Module = {
    canvas: canvas,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => window.vornholmShowProblem("The game stopped: " + what),
  };
})();
