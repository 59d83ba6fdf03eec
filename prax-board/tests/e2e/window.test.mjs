// The real program in its desktop window under Xvfb: it creates its data folder, opens the
// window titled "Praxboard" showing the Home page with its style sheet, ends when the window is
// closed, and starts again over the existing folder. A data folder that cannot be created
// stops it before any window opens.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { execFile, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { promisify } from "node:util";
import { TIMEOUT_MS, requiredEnv } from "../../../shell/desktop/e2e/harness.mjs";

const run = promisify(execFile);
// bg-sorvik-100 of the application's frame, as the palette defines it.
const FRAME_COLOUR = (() => {
  const theme = readFileSync(new URL("../../../cmake/theme.css", import.meta.url), "utf8");
  const hex = /--color-sorvik-100:\s*#([0-9a-fA-F]{6})/.exec(theme)[1];
  const [r, g, b] = [0, 2, 4].map((i) => parseInt(hex.slice(i, i + 2), 16));
  return `rgb(${r},${g},${b})`;
})();

let xvfb;
let display;
const scratch = mkdtempSync(join(tmpdir(), "praxboard-window-"));

async function waitFor(what, check, timeoutMs = 4 * TIMEOUT_MS) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    const value = await check();
    if (value) return value;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  throw new Error(`${what}: not within ${timeoutMs} ms`);
}

before(async () => {
  xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", "1400x1000x24", "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "pipe", "pipe"],
  });
  display = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("Xvfb did not start")), TIMEOUT_MS);
    xvfb.stdio[3].on("data", (chunk) => {
      clearTimeout(timer);
      resolve(":" + String(chunk).trim());
    });
    xvfb.once("exit", (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
  // The display answers before anything is started on it.
  await waitFor("the display", () =>
    run("xwininfo", ["-root"], { env: { ...process.env, DISPLAY: display } }).then(() => true, () => false));
});

after(() => {
  xvfb?.kill("SIGTERM");
  rmSync(scratch, { recursive: true, force: true });
});

// The program with its per-user data folder under `dataHome`.
function start(dataHome) {
  const child = spawn(requiredEnv("PRAXBOARD"), [], {
    env: { ...process.env, DISPLAY: display, XDG_DATA_HOME: dataHome, HOME: scratch },
    stdio: ["ignore", "ignore", "pipe"],
  });
  child.stderrText = "";
  child.stderr.on("data", (chunk) => (child.stderrText += chunk));
  child.exited = new Promise((resolve) => child.once("exit", (code, signal) => resolve({ code, signal })));
  return child;
}

async function findWindow() {
  const { stdout } = await run("xwininfo", ["-root", "-tree"], { env: { ...process.env, DISPLAY: display } });
  const line = stdout.split("\n").find((l) => l.includes('"Praxboard": ("praxboard"'));
  return line ? line.trim().split(/\s+/)[0] : null;
}

// The share of screen pixels within a small distance of `colour`.
async function screenShare(colour, file) {
  await run("import", ["-window", "root", file], { env: { ...process.env, DISPLAY: display } });
  const { stdout } = await run("convert", [
    // Matching pixels become pure green, all others black: the green mean is the share.
    file, "-alpha", "off", "-fuzz", "3%", "-fill", "#00ff00", "-opaque", colour,
    "-fuzz", "0", "-fill", "black", "+opaque", "#00ff00", "-format", "%[fx:mean.g]", "info:",
  ]);
  return Number(stdout);
}

async function closeAndWait(child, id) {
  await run(requiredEnv("PRAXBOARD_CLOSE_WINDOW"), [id], { env: { ...process.env, DISPLAY: display } });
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
      const { stdout: name } = await run("xprop", ["-id", id, "_NET_WM_NAME"], {
        env: { ...process.env, DISPLAY: display },
      });
      assert.match(name, /_NET_WM_NAME\(UTF8_STRING\) = "Praxboard"/);
      assert.ok(statSync(join(dataHome, "Praxboard")).isDirectory());
      if (round === 1) {
        const shot = join(scratch, "window.png");
        const share = await waitFor("the frame's colour on the screen", async () => {
          const s = await screenShare(FRAME_COLOUR, shot);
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
