// Benchmark (not a test) of the application on the built-in library, served by the windowless
// runner in Chromium:
//  - "Select folder" on the Practice page until the first exercise is patched in (for context;
//    the C++ side of it is measured by praxboard_open_library_bench, run at the end);
//  - 200 exercises graded, each followed by "Next exercise": from the click until the next
//    exercise is patched into the DOM, and until the frame that shows it has been painted;
//  - the resident memory (VmRSS, VmHWM) of the C++ process after those 200 graded exercises.
//
//   node prax-board/bench/practice_loop.mjs [build dir, default build/release]
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";

const build = resolve(process.argv[2] ?? "build/release");
process.env.SHELL_TEST_APP = `${build}/prax-board/praxboard_test_app`;
const { openApp, openBrowser, startApp } = await import("../../shell/desktop/e2e/harness.mjs");

const GRADED = 200;
const WARMUP = 10;  // the first Next clicks, left out of the timings (not of the 200 grades)

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

function summary(times) {
  const sorted = [...times].sort((a, b) => a - b);
  return `median ${quantile(sorted, 0.5).toFixed(2)} ms, p90 ${quantile(sorted, 0.9).toFixed(2)} ms, ` +
         `max ${sorted[sorted.length - 1].toFixed(2)} ms`;
}

function memory(pid) {
  const status = readFileSync(`/proc/${pid}/status`, "utf8");
  const kb = (field) => Number(status.match(new RegExp(`^${field}:\\s+(\\d+) kB`, "m"))[1]);
  return { rss: kb("VmRSS") / 1024, hwm: kb("VmHWM") / 1024 };
}

// In the page: clicks the button whose text is `label` and resolves with the times (ms from the
// click) of the first patch of <body> and of the end of the frame that painted it. The runtime
// applies a whole render in one task, so the first mutation record batch is the whole patch.
function clickAndTime(page, label) {
  return page.evaluate((label) => new Promise((done) => {
    const button = [...document.querySelectorAll("button")].find((b) => b.textContent === label);
    if (!button) throw new Error(`no button "${label}"`);
    let start = 0;
    const observer = new MutationObserver(() => {
      observer.disconnect();
      const patched = performance.now();
      // requestAnimationFrame runs just before the frame that shows the patch; a task posted
      // from it runs once that frame has been painted.
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => done({ patched: patched - start, painted: performance.now() - start });
        channel.port2.postMessage(null);
      });
    });
    observer.observe(document.body, { subtree: true, childList: true, characterData: true, attributes: true });
    start = performance.now();
    button.click();
  }), label);
}

const title = (page) => page.locator("div.text-2xl.mt-4 i").textContent();

// Grades the exercise on screen: a score button for flashcards and transcriptions (cycling
// through 2..5), the first unmastered example for literacy exercises. False when there is none.
async function grade(page, n) {
  const level = String(2 + (n % 4));
  if (await page.locator(`button:text-is('${level}')`).count()) {
    await page.click(`button:text-is('${level}')`);
    await page.waitForSelector(`button.ring-2:text-is('${level}')`);
    return true;
  }
  const unmastered = page.locator("button:text-is('✗')");
  if (await unmastered.count()) {
    const mastered = await page.locator("button:text-is('✓')").count();
    await unmastered.first().click();
    await page.waitForFunction((m) => [...document.querySelectorAll("button")]
      .filter((b) => b.textContent === "✓").length > m, mastered);
    return true;
  }
  return false;
}

const folder = mkdtempSync(join(tmpdir(), "praxboard-bench-"));
const app = await startApp([`--folder=${folder}`]);
const browser = await openBrowser();
try {
  const page = await openApp(browser, app);
  await page.click("a:text-is('Practice')");
  await page.waitForSelector("button:text-is('Select folder')");
  const opening = await clickAndTime(page, "Select folder");
  await page.waitForSelector("button:text-is('Next exercise')");
  const opened = memory(app.pid);

  const patched = [];
  const painted = [];
  let sameTitle = 0;
  for (let n = 0; n < GRADED; n++) {
    if (!(await grade(page, n))) throw new Error(`exercise ${n} ("${await title(page)}") cannot be graded`);
    const before = await title(page);
    const times = await clickAndTime(page, "Next exercise");
    await page.waitForSelector("button:text-is('Next exercise')");
    if ((await title(page)) === before) sameTitle++;
    if (n >= WARMUP) {
      patched.push(times.patched);
      painted.push(times.painted);
    }
  }
  const after = memory(app.pid);
  const trials = execFileSync("sqlite3", [join(folder, ".sorvik", "practice_stats.db"),
    "SELECT COUNT(*) FROM practice_stats"], { encoding: "utf8" }).trim();
  if (page.errors.length) throw page.errors[0];

  console.log(`"Select folder" to the first exercise patched in Chromium: ${opening.patched.toFixed(2)} ms ` +
              `(painted ${opening.painted.toFixed(2)} ms)`);
  console.log(`"Next exercise" after a grade, over ${patched.length} clicks (${trials} trials recorded, ` +
              `${sameTitle} repeated titles):`);
  console.log(`  to the next exercise patched: ${summary(patched)}`);
  console.log(`  to the next exercise painted: ${summary(painted)}`);
  console.log(`C++ process memory: VmRSS ${opened.rss.toFixed(1)} MiB after opening, ` +
              `${after.rss.toFixed(1)} MiB after ${GRADED} graded exercises (peak VmHWM ${after.hwm.toFixed(1)} MiB)`);
  await page.close();
} finally {
  await browser.close();
  await app.stop();
  rmSync(folder, { recursive: true, force: true });
}

const report = JSON.parse(execFileSync(`${build}/prax-board/praxboard_open_library_bench`, [
  "--benchmark_format=json", "--benchmark_repetitions=10", "--benchmark_report_aggregates_only=true",
], { encoding: "utf8" }));
console.log("Opening a library, C++ side (click on \"Select folder\" to the page message with the first exercise):");
for (const b of report.benchmarks.filter((b) => b.aggregate_name === "median")) {
  const what = {
    "BM_OpenFreshFolder/Page": "fresh folder, click + render + message",
    "BM_OpenGradedFolder/Page": "folder with 200 grades, click + render + message",
    "BM_OpenFreshFolder/Context": "fresh folder, AppContext::open_library alone",
    "BM_OpenGradedFolder/Context": "folder with 200 grades, AppContext::open_library alone",
  }[b.run_name.replace(/\/manual_time$/, "")] ?? b.run_name;
  console.log(`  ${what}: median ${b.real_time.toFixed(2)} ms`);
}
