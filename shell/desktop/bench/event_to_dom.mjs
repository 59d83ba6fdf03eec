// Benchmark (not a test): from a click to the patched DOM on a page of about 500 elements where
// one handler changes one text, measured in Chromium through the server-only runner; then the
// C++ share of it (dispatch, render, write the message) with shell_page_update_bench.
//
//   node shell/desktop/bench/event_to_dom.mjs [build dir, default build/release]
import { execFileSync } from "node:child_process";
import { resolve } from "node:path";

const build = resolve(process.argv[2] ?? "build/release");
process.env.SHELL_TEST_APP = `${build}/shell/desktop/tests/shell_test_app`;
const { openApp, openBrowser, startApp } = await import("../e2e/harness.mjs");

const ROWS = 125;
const WARMUP = 30;
const RUNS = 300;

function quantile(sorted, q) {
  return sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
}

const app = await startApp();
const browser = await openBrowser();
try {
  const page = await openApp(browser, app, "/bench");
  await page.waitForSelector("#bench-0");
  const elements = await page.evaluate(() => document.body.querySelectorAll("*").length);

  const measure = (n, offset) =>
    page.evaluate(async ({ n, offset, rows }) => {
      const times = [];
      const root = document.getElementById("bench");
      for (let i = 0; i < n; i++) {
        const row = (offset + i * 7) % rows;
        const span = document.getElementById(`bench-value-${row}`);
        const before = span.textContent;
        const patched = new Promise((done) => {
          const observer = new MutationObserver(() => {
            if (document.getElementById(`bench-value-${row}`).textContent !== before) {
              observer.disconnect();
              done(performance.now());
            }
          });
          observer.observe(root, { subtree: true, childList: true, characterData: true });
        });
        const start = performance.now();
        document.getElementById(`bench-${row}`).click();
        times.push((await patched) - start);
      }
      return times;
    }, { n, offset, rows: ROWS });

  await measure(WARMUP, 0);
  const times = (await measure(RUNS, 3)).sort((a, b) => a - b);
  console.log(`page: ${elements} elements in <body>`);
  console.log(`click to patched DOM in Chromium over ${RUNS} clicks: median ${quantile(times, 0.5).toFixed(2)} ms, ` +
              `p90 ${quantile(times, 0.9).toFixed(2)} ms, max ${times[times.length - 1].toFixed(2)} ms`);
} finally {
  await browser.close();
  await app.stop();
}

const report = JSON.parse(execFileSync(`${build}/shell/desktop/bench/shell_page_update_bench`, [
  "--benchmark_format=json", "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
], { encoding: "utf8" }));
const median = report.benchmarks.find((b) => b.aggregate_name === "median");
console.log(`C++ share (dispatch + render + write the message of ${median.message_bytes} bytes): ` +
            `median ${(median.real_time / 1000).toFixed(3)} ms`);
