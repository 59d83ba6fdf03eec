// The application in headless Chromium, served by the windowless runner on the real built-in
// library: each user journey once, from the first start to grading, mastering, filtering,
// scores, settings, errors and routes; the text contrast of every screen (axe-core); where the
// page stands after each step; the filter dialog's keyboard behaviour.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { openApp, openBrowser, startApp } from "../../../shell/desktop/e2e/harness.mjs";

let browser;
const scratch = mkdtempSync(join(tmpdir(), "praxboard-e2e-"));
let folderCount = 0;

before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
  rmSync(scratch, { recursive: true, force: true });
});

function newFolder() {
  const folder = join(scratch, `library-${folderCount++}`);
  mkdirSync(folder);
  return folder;
}

// A fresh application whose scripted folder picker answers with `folders`, in order.
async function withApp(folders, body, { path = "", allowErrors = false } = {}) {
  const app = await startApp(folders.map((f) => `--folder=${f}`));
  try {
    const page = await openApp(browser, app, path);
    await body(page, app);
    if (!allowErrors) assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    const status = await app.stop();
    assert.equal(status.code, 0);
  }
}

const AXE_SOURCE = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");
// The journeys leave screenshots of what they check here, when it is given.
const SCREENSHOTS = process.env.PRAXBOARD_SCREENSHOTS;
if (SCREENSHOTS) mkdirSync(SCREENSHOTS, { recursive: true });
// The window size the program is tried at.
const WINDOW = { width: 1280, height: 860 };

const sql = (db, query) => execFileSync("sqlite3", [db, query], { encoding: "utf8" }).trim();
const navTexts = (page) => page.locator("div.mt-5.ml-10 a").allTextContents();
const title = (page) => page.locator("div.text-2xl.mt-4 i").textContent();

async function openLibrary(page) {
  await page.click("a:text-is('Practice')");
  await page.click("button:text-is('Select folder')");
  await page.waitForSelector("button:text-is('Next exercise')");
}

// Clicks `button` and waits for the page that answers it. The title is marked first: the next
// render drops the mark, also when the next exercise happens to be the same one again.
async function advance(page, button) {
  await page.evaluate(() => document.querySelector("div.text-2xl.mt-4 i").setAttribute("data-before", ""));
  await page.click(`button:text-is('${button}')`);
  await page.waitForSelector("div.text-2xl.mt-4 i:not([data-before])", { state: "attached" });
}

// Skips until the exercise on screen shows `selector` (and passes `accept`, when given).
async function skipUntil(page, selector, what, accept = async () => true) {
  for (let i = 0; i < 200; i++) {
    if ((await page.locator(selector).count()) && (await accept())) return;
    await advance(page, "Skip exercise");
  }
  throw new Error(`no ${what} within 200 exercises`);
}

const untilFlashcard = (page) => skipUntil(page, "button:text-is('Reveal back')", "flashcard");

// The text contrast problems of the screen on show, each as "ratio: text (colours)": axe-core's
// color-contrast rule (WCAG AA), and the buttons it leaves unrated because their text is a
// single digit or sign ("1" to "5", "✓", "✗"), measured from their computed colours.
async function contrastProblems(page) {
  if (!(await page.evaluate(() => "axe" in window))) await page.addScriptTag({ content: AXE_SOURCE });
  return page.evaluate(async () => {
    const problems = [];
    const result = await window.axe.run(document, { runOnly: ["color-contrast"], resultTypes: ["violations"] });
    for (const violation of result.violations) {
      for (const node of violation.nodes) {
        const data = node.any[0]?.data ?? {};
        problems.push(`${data.contrastRatio}:1 ${data.fgColor} on ${data.bgColor}: ${node.html.slice(0, 120)}`);
      }
    }
    const channels = (colour) => colour.match(/[\d.]+/g).map(Number);
    const luminance = ([r, g, b]) => {
      const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
      return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    for (const button of document.querySelectorAll("button")) {
      if ([...button.textContent.trim()].length > 2) continue;  // axe's part
      const style = getComputedStyle(button);
      const background = channels(style.backgroundColor);
      if (background.length > 3 && background[3] < 1) continue;  // not its own background
      const [light, dark] = [luminance(channels(style.color)), luminance(background)].sort((a, b) => b - a);
      const ratio = (light + 0.05) / (dark + 0.05);
      if (ratio < 4.5) problems.push(`${ratio.toFixed(2)}:1 ${style.color} on ${style.backgroundColor}: ${button.outerHTML}`);
    }
    return problems;
  });
}

// Where the page's scrolling frame stands.
const scrollTop = (page) => page.evaluate(() => document.querySelector("div.dark").scrollTop);

// Whether the element is wholly inside the window.
async function inView(locator) {
  const box = await locator.boundingBox();
  return box !== null && box.y >= 0 && box.y + box.height <= WINDOW.height;
}

async function navigate(page, label) {
  await page.click(`div.mt-5.ml-10 a:text-is('${label}')`);
}

describe("first start and opening a library", () => {
  test("home, the bar without a library, and the welcome panel", () =>
    withApp([], async (page) => {
      assert.equal(await page.locator("div.text-5xl").textContent(), "Praxboard");
      assert.equal(await page.locator("div.text-2xl").first().textContent(),
                   "Get so good they think you are cheating");
      assert.deepEqual(await navTexts(page), ["Home", "Practice", "Help"]);
      await navigate(page, "Practice");
      await page.waitForSelector("i:text-is('Welcome to Praxboard!')");
      assert.equal(new URL(page.url()).pathname, "/practice");
    }));

  test("choosing a folder shows an exercise and prepares the folder", async () => {
    const folder = newFolder();
    await withApp([folder], async (page) => {
      await openLibrary(page);
      assert.match(await title(page), /^LeetCode - /);
      assert.deepEqual(await navTexts(page), ["Home", "Practice", "Scores", "Settings", "Help"]);
    });
    const sorvik = join(folder, ".sorvik");
    for (const db of ["practice_stats.db", "practice_deltas.db", "practice_rewards.db",
                      "blacklist.db", "review_list.db"])
      assert.ok(statSync(join(sorvik, db)).isFile(), db);
    assert.ok(statSync(join(sorvik, "user_preferences.json")).isFile());
    for (const dir of ["filters", "study_sessions"]) assert.ok(statSync(join(sorvik, dir)).isDirectory(), dir);
    assert.ok(!existsSync(join(sorvik, "prax_board.json")));
  });
});

describe("practice", () => {
  test("a flashcard graded 3 then 5 records one trial of 5; skipping records nothing", async () => {
    const folder = newFolder();
    const db = join(folder, ".sorvik", "practice_stats.db");
    await withApp([folder], async (page) => {
      await openLibrary(page);
      await untilFlashcard(page);
      assert.equal(sql(db, "SELECT COUNT(*) FROM practice_stats"), "0");
      await page.click("button:text-is('Reveal back')");
      await page.waitForSelector("button:text-is('Reveal back')", { state: "detached" });
      await page.click("button:text-is('3')");
      await page.waitForSelector("button.ring-2:text-is('3')");
      await page.click("button:text-is('5')");
      await page.waitForSelector("button.ring-2:text-is('5')");
      const graded = await title(page);
      await page.click("button:text-is('Next exercise')");
      await page.waitForFunction((t) => document.querySelector("div.text-2xl.mt-4 i")?.textContent !== t, graded);
      assert.equal(sql(db, "SELECT COUNT(*) || ' ' || MAX(score) FROM practice_stats"), "1 5.0");

      const skipped = await title(page);
      await page.click("button:text-is('Skip exercise')");
      await page.waitForFunction((t) => document.querySelector("div.text-2xl.mt-4 i")?.textContent !== t, skipped);
      assert.equal(sql(db, "SELECT COUNT(*) FROM practice_stats"), "1");
    });
  });

  test("mastered units appear in Settings by display name and Remove takes one out", () =>
    withApp([newFolder()], async (page) => {
      await openLibrary(page);
      for (const action of ["Master exercise", "Master lesson", "Master course"]) {
        const before = await title(page);
        await page.click(`button:text-is('${action}')`);
        await page.waitForFunction((t) => document.querySelector("div.text-2xl.mt-4 i")?.textContent !== t, before);
      }
      await navigate(page, "Settings");
      const removes = page.locator("button:text-is('Remove')");
      await page.waitForSelector("text=Mastered courses and lessons");
      assert.equal(await removes.count(), 3);
      const listed = await page.locator("body").textContent();
      assert.match(listed, /LeetCode - /);
      assert.match(listed, /Leetcode - /);
      await removes.first().click();
      await page.waitForFunction(() => [...document.querySelectorAll("button")].filter((b) => b.textContent === "Remove").length === 2);
    }));

  test("the filter dialog applies graph and easy, reopens with them and keeps them on cancel", () =>
    withApp([newFolder()], async (page) => {
      await openLibrary(page);
      const row = (text) => page.locator("label").filter({ hasText: new RegExp(`^${text}$`) }).locator("input");
      // Ticks a row and waits for the markup that follows, so the next click hits the new one.
      const tick = async (text) => {
        await row(text).check();
        await page.waitForFunction((t) => [...document.querySelectorAll("label")]
          .some((l) => l.textContent === t && l.querySelector("input").hasAttribute("checked")), text);
      };
      await page.click("button:text-is('Filter')");
      await tick("graph");
      await tick("easy");
      await page.click("button:text-is('Apply')");
      await page.waitForSelector("h2", { state: "detached" });
      assert.match(await title(page), /^LeetCode - graph - /);

      await page.click("button:text-is('Filter')");
      assert.ok(await row("graph").isChecked());
      assert.ok(await row("easy").isChecked());
      assert.equal(await page.locator("label input:checked").count(), 2);
      await tick("tree");
      await page.click("button:text-is('Cancel')");
      await page.waitForSelector("h2", { state: "detached" });
      await page.click("button:text-is('Filter')");
      assert.ok(!(await row("tree").isChecked()));
      assert.equal(await page.locator("label input:checked").count(), 2);
      await page.click("button:text-is('Cancel')");

      // The exercises after it come from the same filter.
      for (let i = 0; i < 3; i++) {
        await page.click("button:text-is('Skip exercise')");
        await page.waitForSelector("button:text-is('Next exercise')");
        assert.match(await title(page), /^LeetCode - graph - /);
      }
    }));
});

describe("scores and settings", () => {
  test("the legend, then the LeetCode courses whose labels follow the grades", () =>
    withApp([newFolder()], async (page) => {
      await openLibrary(page);
      await untilFlashcard(page);
      // "LeetCode - <topic> - <difficulty> - <problem>" belongs to the course "Leetcode - <topic>".
      const course = `Leetcode - ${(await title(page)).split(" - ")[1]}`;
      const label = async () => {
        await navigate(page, "Scores");
        await page.waitForSelector("text=Leetcode Courses");
        await page.click("button:text-is('+')");
        // The clicked (and so focused) toggle shows its new label.
        await page.waitForSelector("button:text-is('-')");
        const row = page.locator("div.flex-row").filter({ has: page.locator(`div.text-l:text-is('${course}')`) });
        await row.first().waitFor();
        return (await row.first().locator("div.text-l").nth(1).textContent()).trim();
      };

      assert.equal(await label(), "⭐");
      const text = await page.locator("body").textContent();
      assert.ok(text.indexOf("Legend") < text.indexOf("Leetcode Courses"));

      await navigate(page, "Practice");
      await page.waitForSelector("button:text-is('Reveal back')");
      const graded = await title(page);
      await page.click("button:text-is('5')");
      await page.waitForSelector("button.ring-2:text-is('5')");
      await page.click("button:text-is('Next exercise')");
      await page.waitForFunction((t) => document.querySelector("div.text-2xl.mt-4 i")?.textContent !== t, graded);
      assert.notEqual(await label(), "⭐");
    }));

  test("the score-label checkbox is saved and survives reopening the folder", async () => {
    const folder = newFolder();
    await withApp([folder], async (page) => {
      await openLibrary(page);
      await navigate(page, "Settings");
      await page.locator("input[type=checkbox]").check();
      await page.waitForFunction(() => document.querySelector("input[type=checkbox]").hasAttribute("checked"));
    });
    assert.equal(readFileSync(join(folder, ".sorvik", "prax_board.json"), "utf8"),
                 '{"show_score_labels":true}');
    await withApp([folder], async (page) => {
      await openLibrary(page);
      await navigate(page, "Settings");
      assert.ok(await page.locator("input[type=checkbox]").isChecked());
    });
  });
});

describe("readable and reachable", () => {
  test("the text of every screen meets WCAG AA contrast, and inline code has no added marks", () =>
    withApp([newFolder()], async (page) => {
      await page.setViewportSize(WINDOW);
      const problems = [];
      let inlineCode = 0;
      const check = async (screen) => {
        await page.mouse.move(0, WINDOW.height - 1);  // no hover colours
        if (SCREENSHOTS) await page.screenshot({ path: join(SCREENSHOTS, `${screen.replaceAll(" ", "-")}.png`) });
        for (const problem of await contrastProblems(page)) problems.push(`${screen}: ${problem}`);
        // Inline code stands as it is written, without marks added around it.
        const code = await page.evaluate(() => {
          const inline = [...document.querySelectorAll(".prose code")].filter((c) => !c.closest("pre"));
          const marked = (c) => ["::before", "::after"].some((part) => !["none", "normal"].includes(getComputedStyle(c, part).content));
          return { count: inline.length, marked: inline.filter(marked).map((c) => c.textContent) };
        });
        inlineCode += code.count;
        for (const text of code.marked) problems.push(`${screen}: inline code "${text}" has marks added`);
      };
      await check("home");
      await navigate(page, "Practice");
      await page.waitForSelector("button:text-is('Select folder')");
      await check("practice without a folder");

      await page.click("button:text-is('Select folder')");
      await page.waitForSelector("button:text-is('Next exercise')");
      await untilFlashcard(page);
      await check("flashcard front");
      await page.click("button:text-is('Reveal back')");
      await page.click("button:text-is('3')");
      await page.waitForSelector("button.ring-2:text-is('3')");
      await check("flashcard back");

      await skipUntil(page, "button:text-is('Open Instructions')", "exercise with instructions");
      await page.click("button:text-is('Open Instructions')");
      await page.waitForSelector("h2:text-is('Instructions')");
      await check("instructions");
      await page.click("button:text-is('Close')");
      await page.waitForSelector("h2:text-is('Instructions')", { state: "detached" });

      // Array's easy lesson, mastered, opens its pattern-reading lesson of literacy exercises.
      await page.click("button:text-is('Filter')");
      for (const tick of ["array", "easy"]) {
        await page.locator("label").filter({ hasText: new RegExp(`^${tick}$`) }).locator("input").check();
        await page.waitForSelector(`label:has(input[checked]):text-is('${tick}')`);
      }
      await check("filter dialog");
      await page.click("button:text-is('Apply')");
      await page.waitForSelector("h2:text-is('Filter')", { state: "detached" });
      await advance(page, "Master lesson");
      await skipUntil(page, "button:text-is('Reveal example')", "literacy exercise");
      for (const reveal of ["Reveal example", "Reveal answer"]) {
        const buttons = page.locator(`button:text-is('${reveal}')`);
        while (await buttons.count()) {
          const left = await buttons.count();
          await buttons.first().click();
          await page.waitForFunction(([text, n]) => [...document.querySelectorAll("button")]
            .filter((b) => b.textContent === text).length < n, [reveal, left]);
        }
      }
      await page.click("button:text-is('✗')");
      await page.waitForSelector("button:text-is('✓')");
      await check("literacy with examples and answers");

      await advance(page, "Master exercise");
      await navigate(page, "Settings");
      await page.locator("input[type=checkbox]").check();
      await page.waitForSelector("input[type=checkbox][checked]");
      await page.waitForSelector("button:text-is('Remove')");
      await check("settings with a mastered unit");
      await navigate(page, "Scores");
      await page.click("button:text-is('+')");
      await page.waitForSelector("button:text-is('-')");  // the table of courses, labelled
      await check("scores with labels");
      await navigate(page, "Help");
      await page.waitForSelector("text=Software Updates");
      await check("help");
      await page.goto(`${new URL(page.url()).origin}/nowhere`);
      await page.waitForSelector("button:text-is('Go back')");
      await check("error page");
      assert.deepEqual(problems, []);
      assert.ok(inlineCode > 0, "no inline code on the screens checked");
    }));

  test("Next, Skip and Master show the next exercise from the top; a grade keeps the place", () =>
    withApp([newFolder()], async (page) => {
      await page.setViewportSize(WINDOW);
      await openLibrary(page);
      const heading = page.locator("div.text-2xl.mt-4 i");
      for (const action of ["Next exercise", "Skip exercise", "Master exercise"]) {
        // A card whose back makes the page longer than the window.
        await skipUntil(page, "button:text-is('Reveal back')", "long flashcard", async () => {
          await page.click("button:text-is('Reveal back')");
          await page.waitForSelector("button:text-is('Reveal back')", { state: "detached" });
          return page.evaluate(() => {
            const frame = document.querySelector("div.dark");
            return frame.scrollHeight > frame.clientHeight + 400;
          });
        });
        await page.evaluate(() => document.querySelector("div.dark").scrollTo(0, 1e6));
        const bottom = await scrollTop(page);
        assert.ok(bottom > 400, `${action}: scrolled to ${bottom}`);
        await page.click("button:text-is('4')");
        await page.waitForSelector("button.ring-2:text-is('4')");
        assert.equal(await scrollTop(page), bottom, `${action}: the grade moved the page`);
        await advance(page, action);  // the page scrolls in the same step as it shows the title
        assert.equal(await scrollTop(page), 0, `${action}: the page stayed down`);
        assert.ok(await inView(heading), `${action}: the title is out of view`);
      }
    }));

  test("the filter dialog holds the focus, scrolls between its title and buttons, and Escape cancels", () =>
    withApp([newFolder()], async (page) => {
      await page.setViewportSize(WINDOW);
      await openLibrary(page);
      const focused = () => page.evaluate(() => {
        const el = document.activeElement;
        return { inside: !!el.closest("[aria-modal='true']"), text: (el.closest("label") ?? el).textContent };
      });
      await page.click("button:text-is('Filter')");
      await page.waitForSelector("h2:text-is('Filter')");
      assert.deepEqual(await focused(), { inside: true, text: "easy" });

      // 3 difficulties, 2 types, 46 topics, Cancel and Apply: one round of Tab comes back.
      const controls = await page.locator("[aria-modal='true'] input, [aria-modal='true'] button").count();
      assert.equal(controls, 53);
      for (let i = 1; i <= controls; i++) {
        await page.keyboard.press("Tab");
        assert.ok((await focused()).inside, `Tab ${i} left the dialog`);
      }
      assert.equal((await focused()).text, "easy");
      await page.keyboard.press("Shift+Tab");
      assert.equal((await focused()).text, "Apply");
      await page.keyboard.press("Shift+Tab");
      await page.keyboard.press("Shift+Tab");
      assert.equal((await focused()).text, "union-find");
      // The last topic, scrolled to, stands between the title and the buttons, all in view.
      const title = page.locator("h2:text-is('Filter')");
      const topic = page.locator("label").filter({ hasText: /^union-find$/ });
      const buttons = page.locator("[aria-modal='true'] > div.flex.justify-end");
      for (const part of [title, topic, buttons]) assert.ok(await inView(part));
      const [titleBox, topicBox, buttonsBox] = await Promise.all([title, topic, buttons].map((l) => l.boundingBox()));
      assert.ok(titleBox.y + titleBox.height <= topicBox.y && topicBox.y + topicBox.height <= buttonsBox.y);

      // A tick, then Escape: closed without applying it.
      const before = await page.locator("div.text-2xl.mt-4 i").textContent();
      await page.keyboard.press("Space");
      await page.waitForSelector("label:has(input[checked])");
      await page.keyboard.press("Escape");
      await page.waitForSelector("h2:text-is('Filter')", { state: "detached" });
      assert.equal(await page.evaluate(() => document.activeElement.textContent), "Filter");
      assert.equal(await page.locator("div.text-2xl.mt-4 i").textContent(), before);
      await page.click("button:text-is('Filter')");
      await page.waitForSelector("h2:text-is('Filter')");
      assert.equal(await page.locator("label input:checked").count(), 0);
    }));
});

describe("errors and routes", () => {
  test("folders that cannot be opened show the error page with the message", async () => {
    const file = join(scratch, "a-regular-file");
    writeFileSync(file, "not a folder");
    const sorvikFile = newFolder();
    writeFileSync(join(sorvikFile, ".sorvik"), "not a folder");
    const corrupt = newFolder();
    mkdirSync(join(corrupt, ".sorvik"));
    writeFileSync(join(corrupt, ".sorvik", "practice_stats.db"), "this is not a database".repeat(100));
    for (const folder of [file, sorvikFile, corrupt]) {
      await withApp([folder], async (page) => {
        await navigate(page, "Practice");
        await page.click("button:text-is('Select folder')");
        await page.waitForSelector("button:text-is('Go back')");
        const shown = await page.locator("body").textContent();
        assert.ok(shown.trim().length > "Go back".length, shown);
        await page.click("button:text-is('Go back')");
        await page.waitForSelector("i:text-is('Welcome to Praxboard!')");
      }, { allowErrors: true });
    }
  });

  test("/practice/ works and /Practice falls back to Home through the error page", async () => {
    await withApp([], async (page) => {
      await page.waitForSelector("i:text-is('Welcome to Praxboard!')");
    }, { path: "/practice/" });
    await withApp([], async (page) => {
      await page.waitForSelector("text=Failed to parse route");
      await page.click("button:text-is('Go back')");
      await page.waitForSelector("div.text-5xl:text-is('Praxboard')");
    }, { path: "/Practice" });
  });

  test("help shows the version", () =>
    withApp([], async (page) => {
      await navigate(page, "Help");
      await page.waitForSelector("p:text-is('Praxboard current version is 1.0.1.')");
    }));
});
