// The real program in its desktop window under Xvfb: it creates its data folder, opens the
// window titled "Praxboard" showing the Home page with its style sheet, ends when the window is
// closed, and starts again over the existing folder. A data folder that cannot be created
// stops it before any window opens. Driven by keyboard through the native folder picker, it
// shows the score labels' emoji in colour.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import {
  TIMEOUT_MS,
  closeWindow,
  requiredEnv,
  screenShare,
  startDisplay,
  topLevels,
  waitFor,
} from "../../../shell/desktop/e2e/harness.mjs";

const run = promisify(execFile);
// A colour of the palette, as the theme defines it.
function paletteColour(step) {
  const theme = readFileSync(new URL("../../../cmake/theme.css", import.meta.url), "utf8");
  const hex = new RegExp(`--color-sorvik-${step}:\\s*#([0-9a-fA-F]{6})`).exec(theme)[1];
  const [r, g, b] = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
  return `rgb(${r},${g},${b})`;
}
// bg-sorvik-100 of the application's frame; bg-sorvik-600 of its buttons.
const FRAME_COLOUR = paletteColour(100);
const BUTTON_COLOUR = paletteColour(600);

let screen;
const scratch = mkdtempSync(join(tmpdir(), "praxboard-window-"));

before(async () => {
  screen = await startDisplay("1400x1000");
});

after(() => {
  screen?.stop();
  rmSync(scratch, { recursive: true, force: true });
});

// The program with its per-user data folder under `dataHome`.
function start(dataHome, { cwd, env = {} } = {}) {
  const child = spawn(requiredEnv("PRAXBOARD"), [], {
    env: { ...screen.env, XDG_DATA_HOME: dataHome, HOME: scratch, ...env },
    cwd,
    stdio: ["ignore", "ignore", "pipe"],
  });
  child.stderrText = "";
  child.stderr.on("data", (chunk) => (child.stderrText += chunk));
  child.exited = new Promise((resolve) => child.once("exit", (code, signal) => resolve({ code, signal })));
  return child;
}

async function findWindow() {
  const { stdout } = await run("xwininfo", ["-root", "-tree"], { env: screen.env });
  const line = stdout.split("\n").find((l) => l.includes('"Praxboard": ("praxboard"'));
  return line ? line.trim().split(/\s+/)[0] : null;
}

// The share of screen pixels of a warm or green colour (red, orange, yellow, green): the page's
// palette has none, the colour emoji of the score labels are made of them.
async function emojiShare(file) {
  await run("import", ["-window", "root", file], { env: screen.env });
  const { stdout } = await run("convert", [
    file, "-alpha", "off", "-fx", "(r - b > 0.25 || g - b > 0.25) ? 1 : 0", "-format", "%[fx:mean]", "info:",
  ]);
  return Number(stdout);
}

const keys = (...names) => run(requiredEnv("SHELL_TEST_XCTL"), ["key", ...names], { env: screen.env });

async function topLevelCount() {
  return (await topLevels(screen.env)).length;
}

async function closeAndWait(child, id) {
  await closeWindow(screen.env, id);
  const timer = setTimeout(() => child.kill("SIGKILL"), TIMEOUT_MS);
  const status = await child.exited;
  clearTimeout(timer);
  return status;
}

test("the window opens on Home, keeps its data in the folder and ends when closed", async () => {
  const dataHome = join(scratch, "data");
  for (const round of [1, 2]) {
    const child = start(dataHome);
    try {
      // While the program starts, a window can vanish between xwininfo's listing and its query of
      // it ("Bad Window"): that try only means "not yet".
      const id = await waitFor("the window", () => findWindow().catch(() => null));
      const { stdout: name } = await run("xprop", ["-id", id, "_NET_WM_NAME"], { env: screen.env });
      assert.match(name, /_NET_WM_NAME\(UTF8_STRING\) = "Praxboard"/);
      assert.ok(statSync(join(dataHome, "Praxboard")).isDirectory());
      if (round === 1) {
        const shot = join(scratch, "window.png");
        const share = await waitFor("the frame's colour on the screen", async () => {
          const s = await screenShare(screen.env, FRAME_COLOUR, shot);
          return s > 0.3 ? s : null;
        });
        assert.ok(share > 0.3, `share ${share}`);
        await waitFor("the web view's data", () => readdirSync(join(dataHome, "Praxboard")).length > 0);
      }
      const status = await closeAndWait(child, id);
      assert.deepEqual(status, { code: 0, signal: null }, child.stderrText);
    } finally {
      if (child.exitCode === null && child.signalCode === null) child.kill("SIGKILL");
    }
  }
});

test("a data folder that cannot be created stops the program with the system error", async () => {
  const blocked = join(scratch, "blocked");
  writeFileSync(blocked, "a file where the data home should be");
  const child = start(blocked);
  const status = await child.exited;
  assert.notEqual(status.code, 0);
  assert.match(child.stderrText, /^Failed to create data directory: .+/);
  assert.equal(await findWindow(), null);
});

const shots = process.env.PRAXBOARD_SCREENSHOTS ?? scratch;

// Starts the program in a library folder (a returning user's, with the score labels turned on)
// and opens it by keyboard, as a user without a mouse would: Practice, "Select folder", and the
// native folder picker accepted as it opens. Gives the process and its window once the library
// is open, the focus at the start of the page.
async function openLibraryByKeyboard(name, shot) {
  const library = join(scratch, name);
  mkdirSync(join(library, ".sorvik"), { recursive: true });
  writeFileSync(join(library, ".sorvik", "prax_board.json"), '{"show_score_labels":true}');
  // Without recent files to show, the folder picker opens in the working directory, and
  // accepting it without a selection chooses that folder.
  const config = join(scratch, `${name}-config`);
  mkdirSync(join(config, "gtk-3.0"), { recursive: true });
  writeFileSync(join(config, "gtk-3.0", "settings.ini"), "[Settings]\ngtk-recent-files-enabled=false\n");
  const child = start(join(scratch, `${name}-data`), { cwd: library, env: { XDG_CONFIG_HOME: config } });
  try {
    const id = await waitFor("the window", () => findWindow().catch(() => null));
    await waitFor("Home", async () => (await screenShare(screen.env, FRAME_COLOUR, shot)) > 0.3);
    const windows = await topLevelCount();
    // Home's links: "Home", "Practice".
    await keys("Tab", "Tab", "Return");
    await waitFor("the welcome panel's button", async () => (await screenShare(screen.env, BUTTON_COLOUR, shot)) > 0.001);
    // "Help", "Select folder".
    await keys("Tab", "Tab", "Return");
    await waitFor("the folder picker", async () => (await topLevelCount()) > windows);
    await keys("Return");
    await waitFor("the library opened", () => existsSync(join(library, ".sorvik", "practice_stats.db")));
    await new Promise((resolve) => setTimeout(resolve, 1000));  // its first exercise on the page
    return { child, id };
  } catch (error) {
    child.kill("SIGKILL");
    throw error;
  }
}

test("Scores with labels shows the emoji in colour", async () => {
  mkdirSync(shots, { recursive: true });
  const shot = join(shots, "window-scores.png");
  const { child, id } = await openLibraryByKeyboard("emoji", shot);
  try {
    // "Home", "Practice", "Scores".
    await keys("Tab", "Tab", "Tab", "Return");
    const legend = await waitFor("the legend's emoji", async () => {
      const share = await emojiShare(shot);
      return share > 0.0005 ? share : null;
    });
    // "Settings", "Help", "+": the course table, each row with "⭐ Not started".
    await keys("Tab", "Tab", "Tab", "Return");
    await waitFor("the course rows' emoji", async () => (await emojiShare(shot)) > 1.5 * legend);
    await closeAndWait(child, id);
  } finally {
    if (child.exitCode === null && child.signalCode === null) child.kill("SIGKILL");
  }
});

test("the filter dialog keeps the focus: Shift+Tab from its first box reaches Apply", async () => {
  mkdirSync(shots, { recursive: true });
  const shot = join(shots, "window-filter.png");
  const { child, id } = await openLibraryByKeyboard("dialog", shot);
  const overlay = paletteColour(500);  // the dialog's backdrop
  try {
    // Back from the start of the page: "Next exercise", "Filter".
    await keys("shift+Tab", "shift+Tab", "Return");
    await waitFor("the dialog", async () => (await screenShare(screen.env, overlay, shot)) > 0.02);
    // The focus is on its first box; backwards it wraps to Apply, which closes the dialog. Out of
    // the dialog it would land on "Filter" behind it, which leaves the dialog open.
    await keys("shift+Tab", "Return");
    await waitFor("the dialog closed by Apply", async () => (await screenShare(screen.env, overlay, shot)) < 0.005);
    await closeAndWait(child, id);
  } finally {
    if (child.exitCode === null && child.signalCode === null) child.kill("SIGKILL");
  }
});
