// Shared pieces of the shell's browser and window tests: the server-only runner as a child
// process, and Debian's chromium through playwright-core with a fresh profile.
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, extname, join } from "node:path";
import { chromium } from "playwright-core";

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
