// The page runtime in Chromium against the test application: events, DOM morphing, head
// elements, one-shot scripts, routes in the address, and handler ordering on the main thread.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { openApp, openBrowser, startApp } from "./harness.mjs";

let browser;
before(async () => {
  browser = await openBrowser();
});
after(async () => {
  await browser?.close();
});

// A fresh application per test, so that no state leaks between them.
async function withApp(args, body) {
  const app = await startApp(args);
  try {
    const page = await openApp(browser, app);
    await body(page, app);
    assert.deepEqual(page.errors, []);
    await page.close();
  } finally {
    const status = await app.stop();
    assert.equal(status.code, 0);
  }
}

const text = (page, selector) => page.locator(selector).textContent();

describe("events and morphing", () => {
  test("a click runs its handler and the new markup replaces the old", () =>
    withApp([], async (page) => {
      assert.equal(await text(page, "#count"), "0");
      await page.click("#inc");
      await page.waitForFunction(() => document.querySelector("#count").textContent === "1");
      await page.click("#inc");
      await page.waitForFunction(() => document.querySelector("#count").textContent === "2");
      assert.equal(await page.title(), "shell test runner");
    }));

  test("events fired faster than renders all take effect", () =>
    withApp([], async (page) => {
      // Three clicks in one task, before any render could answer the first.
      await page.evaluate(() => {
        const inc = document.querySelector("#inc");
        inc.click();
        inc.click();
        inc.click();
      });
      await page.waitForFunction(() => document.querySelector("#count").textContent === "3");
      // Keystrokes without pause, each one re-rendering the list, then at once the add.
      await page.locator("#draft").pressSequentially("quick brown fox");
      await page.click("#add");
      await page.waitForFunction(() => document.querySelectorAll("#items li").length === 1);
      assert.match(await text(page, "#items"), /^quick brown fox/);
    }));

  test("a list grows and shrinks, and typing keeps focus and the typed text", () =>
    withApp([], async (page) => {
      // Every keystroke is an input event followed by a new render of the whole body.
      await page.locator("#draft").pressSequentially("alpha", { delay: 10 });
      await page.waitForFunction(() => document.querySelector("#log").textContent.endsWith("draft"));
      assert.equal(await page.evaluate(() => document.activeElement.id), "draft");
      assert.equal(await page.inputValue("#draft"), "alpha");
      await page.click("#add");
      // Handlers are named by the markup they came with: act on the markup after the add.
      await page.waitForFunction(() => document.querySelectorAll("#items li").length === 1);
      await page.fill("#draft", "beta");
      await page.click("#add");
      await page.waitForFunction(() => document.querySelectorAll("#items li").length === 2);
      assert.equal(await page.inputValue("#draft"), "");
      await page.locator("#items li").first().locator("button").click();
      await page.waitForFunction(() => document.querySelectorAll("#items li").length === 1);
      assert.match(await text(page, "#items"), /^beta/);
      await page.locator("#items li button").click();
      await page.waitForFunction(() => document.querySelectorAll("#items li").length === 0);
    }));

  test("unchanged elements are kept, and so is what the scrolled view shows", () =>
    withApp([], async (page) => {
      const bottomTop = () => page.evaluate(() => document.querySelector("#bottom").getBoundingClientRect().top);
      await page.evaluate(() => {
        window.navBefore = document.querySelector("nav");
        window.scrollTo(0, 2500);
      });
      const before = await bottomTop();
      await page.evaluate(() => document.querySelector("#inc").click());  // no scrolling click
      await page.waitForFunction(() => document.querySelector("#count").textContent === "1");
      assert.ok(await page.evaluate(() => window.navBefore === document.querySelector("nav")));
      assert.ok(await page.evaluate(() => window.scrollY) > 2000);
      assert.equal(await bottomTop(), before);
    }));
});

describe("head elements and scripts", () => {
  test("declared links and style elements are applied, changed and kept in place", () =>
    withApp([], async (page) => {
      // The link names an asset served from the folder beside the executable.
      const color = () => page.evaluate(() => getComputedStyle(document.querySelector("#count")).color);
      await page.waitForFunction(() =>
        getComputedStyle(document.querySelector("#title")).color === "rgb(200, 30, 40)");
      assert.equal(
        await page.evaluate(() => getComputedStyle(document.querySelector("#count")).fontWeight),
        "700");
      await page.evaluate(() => { window.linkBefore = document.querySelector("link[rel=stylesheet]"); });
      await page.click("#style");
      await page.waitForFunction(() =>
        getComputedStyle(document.querySelector("#count")).color === "rgb(1, 2, 3)");
      await page.click("#style");
      await page.waitForFunction(() =>
        getComputedStyle(document.querySelector("#count")).color !== "rgb(1, 2, 3)");
      assert.notEqual(await color(), "rgb(1, 2, 3)");
      assert.ok(await page.evaluate(() => window.linkBefore === document.querySelector("link[rel=stylesheet]")));
      assert.equal(await page.evaluate(() => document.querySelectorAll("link[rel=stylesheet]").length), 1);
    }));

  test("one-shot scripts run once, after the markup they refer to", () =>
    withApp([], async (page) => {
      await page.click("#script");
      await page.waitForFunction(() => window.scriptRuns === 1);
      assert.equal(await page.evaluate(() => document.querySelector("#count").dataset.touched), "yes");
      await page.click("#inc");
      await page.waitForFunction(() => document.querySelector("#count").textContent === "1");
      assert.equal(await page.evaluate(() => window.scriptRuns), 1);
    }));
});

describe("routes in the address", () => {
  test("links, handler navigation, back and forward follow the address", () =>
    withApp([], async (page, app) => {
      await page.click("#to-other");
      await page.waitForSelector("#title:text-is('Other')");
      assert.equal(page.url(), app.origin + "/other");
      await page.goBack();
      await page.waitForSelector("#title:text-is('Home')");
      assert.equal(page.url(), app.origin + "/");
      await page.goForward();
      await page.waitForSelector("#title:text-is('Other')");
      await page.click("#to-home");
      await page.click("#go-other");  // a handler that changes the route
      await page.waitForURL(app.origin + "/other");
      await page.goBack();
      await page.waitForSelector("#title:text-is('Home')");
    }));

  test("a page loaded at a route shows it; a reload stays there", () =>
    withApp([], async (page, app) => {
      await page.goto(app.origin + "/other");
      await page.waitForSelector("#title:text-is('Other')");
      await page.reload();
      await page.waitForSelector("#title:text-is('Other')");
    }));

  test("an unknown address shows the error and replaces itself with the default route", () =>
    withApp([], async (page, app) => {
      const before = await page.evaluate(() => history.length);
      await page.goto(app.origin + "/nowhere/");
      await page.waitForSelector("[data-shell-error] pre:text-is('Failed to parse route no page at /nowhere/')");
      await page.waitForURL(app.origin + "/");
      assert.equal(await page.evaluate(() => history.length), before + 1);  // the goto, no more
      await page.click("text=Go back");
      await page.waitForSelector("[data-shell-error]", { state: "detached" });
      await page.waitForSelector("#title:text-is('Home')");
    }));

  test("a failing handler shows the error page and its way back", () =>
    withApp([], async (page) => {
      await page.click("#to-other");
      await page.click("#fail");
      await page.waitForSelector("[data-shell-error] pre:text-is('Handler failed')");
      await page.click("text=Go back");
      await page.waitForSelector("[data-shell-error]", { state: "detached" });
      assert.equal(await text(page, "#title"), "Other");
    }));
});

describe("the main thread", () => {
  test("a handler inside a nested main loop finishes before the next message runs", () =>
    withApp([], async (page) => {
      await page.evaluate(() => {
        document.querySelector("#slow").click();
        setTimeout(() => document.querySelector("#inc").click(), 50);
      });
      await page.waitForFunction(() => document.querySelectorAll("#log li").length === 3);
      const log = await page.locator("#log li").allTextContents();
      assert.deepEqual(log, ["slow-start", "slow-end", "inc"]);
    }));

  test("the scripted folder picker answers in order, then cancels", () =>
    withApp(["--folder=/tmp/library one", "--cancel"], async (page) => {
      await page.click("#pick");
      await page.waitForSelector("#picked:text-is('picked /tmp/library one')");
      await page.click("#pick");
      await page.waitForSelector("#picked:text-is('cancelled')");
    }));

  test("two pages of one session both follow its state", () =>
    withApp([], async (page, app) => {
      const second = await openApp(browser, app);
      await second.click("#inc");
      await page.waitForFunction(() => document.querySelector("#count").textContent === "1");
      await second.close();
      await page.click("#inc");
      await page.waitForFunction(() => document.querySelector("#count").textContent === "2");
    }));
});
