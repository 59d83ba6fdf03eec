// The desktop window under Xvfb: it opens with its title, the page renders in the web view with
// its served style sheet (a screenshot of the screen shows it), the web view keeps its data in
// the given folder, the native folder picker opens and cancels, and closing the window ends the
// process.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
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
} from "./harness.mjs";

const run = promisify(execFile);
const TITLE = "Shell Window Test";
// The test style sheet paints the body in this colour.
const BODY_COLOUR = "rgb(30,144,255)";

let screen;
let windowProcess;
let windowExit;
const scratch = mkdtempSync(join(tmpdir(), "shell-window-"));

const env = () => screen.env;

before(async () => {
  screen = await startDisplay("1280x900");
  windowProcess = spawn(requiredEnv("SHELL_TEST_WINDOW"), [join(scratch, "data")], {
    env: env(),
    stdio: ["ignore", "inherit", "inherit"],
  });
  windowExit = new Promise((resolve) => windowProcess.once("exit", (code, signal) => resolve({ code, signal })));
});

after(async () => {
  if (windowProcess && windowProcess.exitCode === null) {
    windowProcess.kill("SIGTERM");
    const timer = setTimeout(() => windowProcess.kill("SIGKILL"), TIMEOUT_MS);
    await windowExit;
    clearTimeout(timer);
  }
  screen?.stop();
  rmSync(scratch, { recursive: true, force: true });
});

// The id of the top-level window named TITLE, once it is mapped.
async function findWindow() {
  const { stdout } = await run("xwininfo", ["-root", "-tree"], { env: env() });
  const line = stdout.split("\n").find((l) => l.includes(`"${TITLE}"`));
  return line ? line.trim().split(/\s+/)[0] : null;
}

test("the window opens with its title and shows the rendered page", async () => {
  const id = await waitFor("the window", findWindow);
  const { stdout: name } = await run("xprop", ["-id", id, "_NET_WM_NAME", "WM_NAME"], { env: env() });
  assert.match(name, new RegExp(`_NET_WM_NAME\\(UTF8_STRING\\) = "${TITLE}"`));
  assert.match(name, new RegExp(`WM_NAME\\(\\w+\\) = "${TITLE}"`));

  // The body colour comes from the asset style sheet that the page's head links to: seeing it
  // means the page was served, its runtime connected, rendered and applied the head.
  const shot = join(scratch, "window.png");
  const share = await waitFor("the page's colour on the screen", async () => {
    const s = await screenShare(env(), BODY_COLOUR, shot);
    return s > 0.3 ? s : null;
  });
  assert.ok(share > 0.3, `share ${share}`);
  assert.equal(windowProcess.exitCode, null);
});

test("the web view keeps its data in the folder it was given", async () => {
  // The web view's cache of the page's resources lives under the data folder's "cache".
  await waitFor("the web view's cache in its folder", () =>
    existsSync(join(scratch, "data", "cache", "WebKitCache")));
});

// The window's position on the screen.
async function windowOrigin(id) {
  const { stdout } = await run("xwininfo", ["-id", id], { env: env() });
  const x = Number(stdout.match(/Absolute upper-left X:\s+(-?\d+)/)[1]);
  const y = Number(stdout.match(/Absolute upper-left Y:\s+(-?\d+)/)[1]);
  return { x, y };
}

test("the folder picker opens as a dialog, and closing it is a cancel", async () => {
  const id = await waitFor("the window", findWindow);
  const before = new Set(await topLevels(env()));
  const origin = await windowOrigin(id);
  // The test page's "Pick" button: fixed at (600, 400), 200 by 100 pixels.
  await run(requiredEnv("SHELL_TEST_XCTL"), ["click", String(origin.x + 700), String(origin.y + 450)], { env: env() });
  const dialog = await waitFor("the folder dialog", async () =>
    (await topLevels(env())).find((w) => !before.has(w)));
  await closeWindow(env(), dialog);
  // The page shows a cancelled pick by painting its body green.
  const shot = join(scratch, "cancelled.png");
  await waitFor("the cancelled pick on the screen", async () =>
    (await screenShare(env(), "rgb(0,160,0)", shot)) > 0.3);
});

test("closing the window ends the process with status 0", async () => {
  const id = await waitFor("the window", findWindow);
  await closeWindow(env(), id);
  const timer = setTimeout(() => windowProcess.kill("SIGKILL"), 4 * TIMEOUT_MS);
  const status = await windowExit;
  clearTimeout(timer);
  assert.deepEqual(status, { code: 0, signal: null });
});
