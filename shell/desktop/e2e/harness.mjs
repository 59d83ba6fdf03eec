// Shared pieces of the shell's and the application's browser and window tests: the server-only
// runner as a child process, Debian's chromium through playwright-core with a fresh profile, and
// for the window tests an Xvfb display of their own with the tools that look at it.
import { spawn, execFile, execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, extname, join } from "node:path";
import { promisify } from "node:util";
import { chromium } from "playwright-core";

const run = promisify(execFile);

export const TIMEOUT_MS = 20_000;

export function requiredEnv(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set (the tests run from CTest)`);
  return value;
}

// Resolves with the first line of `stream` that matches `pattern`, within TIMEOUT_MS.
function waitForLine(child, pattern, what) {
  return new Promise((resolve, reject) => {
    let buffered = "";
    const timer = setTimeout(() => reject(new Error(`no ${what} within ${TIMEOUT_MS} ms`)), TIMEOUT_MS);
    child.stdout.on("data", (chunk) => {
      buffered += chunk;
      const match = buffered.match(pattern);
      if (match) {
        clearTimeout(timer);
        resolve(match);
      }
    });
    child.once("exit", (code) => {
      clearTimeout(timer);
      reject(new Error(`${what}: the process ended with ${code}`));
    });
  });
}

// Starts the test application without a window. Its standard input stays open as long as we
// need it; `stop()` closes it and waits for the exit status.
export async function startApp(args = []) {
  const child = spawn(requiredEnv("SHELL_TEST_APP"), args, { stdio: ["pipe", "pipe", "inherit"] });
  const exited = new Promise((resolve) => child.once("exit", (code, signal) => resolve({ code, signal })));
  const match = await waitForLine(child, /shell-runner url=(\S+) origin=(\S+)/, "runner URL");
  return {
    pid: child.pid,
    launchUrl: match[1],
    origin: match[2],
    token: new URL(match[1]).searchParams.get("token"),
    port: Number(new URL(match[2]).port),
    async stop() {
      child.stdin.end();
      const timer = setTimeout(() => child.kill("SIGKILL"), TIMEOUT_MS);
      const status = await exited;
      clearTimeout(timer);
      return status;
    },
  };
}

function chromiumPath() {
  return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

// A fresh Chromium profile per call; `close()` removes it.
export async function openBrowser() {
  const profile = mkdtempSync(join(tmpdir(), "shell-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    timeout: TIMEOUT_MS,
    args: [
      "--headless",
      "--disable-gpu",
      "--no-first-run",
      "--disable-background-networking",
      "--disable-component-update",
      "--disable-sync",
    ],
  });
  context.setDefaultTimeout(TIMEOUT_MS);
  return {
    context,
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the app's launch URL in a new page and waits for its first render.
export async function openApp(browser, app, path = "") {
  const page = await browser.context.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error));
  await page.goto(app.launchUrl);
  if (path) await page.goto(app.origin + path);
  await page.waitForSelector("html[data-shell-rendered]", { state: "attached" });
  page.errors = errors;
  return page;
}

// The served name of an asset of the test application: stem, "-", 16 hex digits of the 64-bit
// FNV-1a hash of its content, extension.
export function servedAssetName(relative) {
  const content = readFileSync(join(dirname(requiredEnv("SHELL_TEST_APP")), "assets", relative));
  let hash = 0xcbf29ce484222325n;
  for (const byte of content) {
    hash ^= BigInt(byte);
    hash = (hash * 0x100000001b3n) & 0xffffffffffffffffn;
  }
  const ext = extname(relative);
  return `${basename(relative, ext)}-${hash.toString(16).padStart(16, "0")}${ext}`;
}

// Polls `check` every 200 ms until it gives a truthy value, which it returns; fails after
// `timeoutMs`.
export async function waitFor(what, check, timeoutMs = 4 * TIMEOUT_MS) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    const value = await check();
    if (value) return value;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  throw new Error(`${what}: not within ${timeoutMs} ms`);
}

// Starts Xvfb on a free display with one screen of `size` ("1280x900") and waits until the
// display answers. It runs no window manager: SHELL_TEST_XCTL plays one. `env` is this process's
// environment with DISPLAY set; `stop()` ends the server.
export async function startDisplay(size) {
  // -displayfd: the server picks a free display and writes its number to fd 3.
  const xvfb = spawn("Xvfb", ["-displayfd", "3", "-screen", "0", `${size}x24`, "-nolisten", "tcp"], {
    stdio: ["ignore", "ignore", "pipe", "pipe"],
  });
  const display = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error("Xvfb did not start")), TIMEOUT_MS);
    xvfb.stdio[3].on("data", (chunk) => {
      clearTimeout(timer);
      resolve(":" + String(chunk).trim());
    });
    xvfb.once("exit", (code) => reject(new Error(`Xvfb ended with ${code}`)));
  });
  const env = { ...process.env, DISPLAY: display };
  await waitFor("the display", () => run("xwininfo", ["-root"], { env }).then(() => true, () => false));
  return { display, env, stop: () => xvfb.kill("SIGTERM") };
}

// Ids of the mapped top-level windows. A window that vanishes while it is looked at is not one.
export async function topLevels(env) {
  const { stdout } = await run("xwininfo", ["-root", "-children"], { env });
  const ids = [];
  for (const line of stdout.split("\n")) {
    const match = line.match(/^\s+(0x[0-9a-f]+) /);
    if (!match) continue;
    const info = await run("xwininfo", ["-id", match[1]], { env }).then((r) => r.stdout, () => "");
    if (/Map State: IsViewable/.test(info)) ids.push(match[1]);
  }
  return ids;
}

// Asks the window `id` to close, as a window manager's close button does.
export async function closeWindow(env, id) {
  await run(requiredEnv("SHELL_TEST_XCTL"), ["close", id], { env });
}

// The share of screen pixels within a small distance of `colour`, from a screenshot in `file`.
export async function screenShare(env, colour, file) {
  await run("import", ["-window", "root", file], { env });
  const { stdout } = await run("convert", [
    // Matching pixels become pure green, all others black: the green mean is the share.
    file, "-alpha", "off", "-fuzz", "3%", "-fill", "#00ff00", "-opaque", colour,
    "-fuzz", "0", "-fill", "black", "+opaque", "#00ff00", "-format", "%[fx:mean.g]", "info:",
  ]);
  return Number(stdout);
}
