// The page half of the shell: keeps <body> and the managed part of <head> equal to the host's
// page state, sends events and route changes back, and runs one-shot scripts.
//
// Host → page: {"type":"render", body, head, path, scripts}. Page → host:
// {"type":"event", id, data} and {"type":"navigate", path}. Handlers are named in the markup by
// data-on-click, data-on-input, data-on-change and data-on-escape attributes holding the
// handler id. The last element with aria-modal="true" is a modal dialog: it holds the focus
// while it is shown, and Escape runs the escape handler around it.
(function () {
  "use strict";

  const HEAD_MARK = "data-shell-head";
  let socket = null;
  let retryDelay = 100;
  let lastHead = null;
  let replaceNextPath = false;

  // Handler ids belong to the markup they came with, and a render may give an element new ones.
  // So one event at a time is in flight: the next waits for the render that answers it, and
  // takes its handler id from the element as that render left it.
  const queue = [];  // {el, kind} for events, {path} for route changes
  let inFlight = false;
  let inFlightTimer = null;
  const ANSWER_TIMEOUT_MS = 2000;  // a message the host drops gets no render

  function enqueue(item) {
    const last = queue[queue.length - 1];
    // An input event carries the element's whole value: a waiting one of the same element is
    // replaced rather than repeated.
    if (item.kind === "input" && last && last.kind === "input" && last.el === item.el) return;
    queue.push(item);
    pump();
  }

  function messageFor(item) {
    if (item.path !== undefined) return { type: "navigate", path: item.path };
    if (!item.el.isConnected) return null;  // gone with a render
    const id = item.el.getAttribute("data-on-" + item.kind);
    if (!id) return null;
    const carriesValue = item.kind === "input" || item.kind === "change";
    return { type: "event", id: id, data: carriesValue ? { value: valueOf(item.el) } : {} };
  }

  function pump() {
    if (inFlight || !socket || socket.readyState !== WebSocket.OPEN) return;
    while (queue.length) {
      const message = messageFor(queue.shift());
      if (!message) continue;
      socket.send(JSON.stringify(message));
      inFlight = true;
      inFlightTimer = setTimeout(answered, ANSWER_TIMEOUT_MS);
      return;
    }
  }

  function answered() {
    inFlight = false;
    clearTimeout(inFlightTimer);
    inFlightTimer = null;
    pump();
  }

  function navigate(path) {
    enqueue({ path: path });
  }

  function headKey(item) {
    return item.kind === "link" ? "link " + item.rel + " " + item.href : "style " + item.css;
  }

  // Keeps the managed head elements in the declared order, reusing the ones already there so
  // that style sheets are not fetched again.
  function applyHead(items) {
    const wanted = JSON.stringify(items);
    if (wanted === lastHead) return;
    lastHead = wanted;
    const existing = new Map();
    for (const el of document.head.querySelectorAll("[" + HEAD_MARK + "]")) {
      const key = el.getAttribute(HEAD_MARK);
      if (!existing.has(key)) existing.set(key, []);
      existing.get(key).push(el);
    }
    const ordered = items.map((item) => {
      const key = headKey(item);
      const reused = existing.get(key);
      if (reused && reused.length) return reused.shift();
      let el;
      if (item.kind === "link") {
        el = document.createElement("link");
        el.rel = item.rel;
        el.href = item.href;
      } else {
        el = document.createElement("style");
        el.textContent = item.css;
      }
      el.setAttribute(HEAD_MARK, key);
      return el;
    });
    for (const left of existing.values()) for (const el of left) el.remove();
    const current = Array.from(document.head.querySelectorAll("[" + HEAD_MARK + "]"));
    const inOrder = current.length === ordered.length && current.every((el, i) => el === ordered[i]);
    if (!inOrder) for (const el of ordered) document.head.appendChild(el);
  }

  function applyPath(path) {
    const replace = replaceNextPath;
    replaceNextPath = false;
    if (!path || path === location.pathname) return;
    if (replace) history.replaceState(null, "", path);
    else history.pushState(null, "", path);
  }

  function runScripts(scripts) {
    for (const source of scripts) {
      try {
        (0, eval)(source);
      } catch (error) {
        console.error("one-shot script failed:", error);
      }
    }
  }

  function isTextEntry(el) {
    if (!el) return false;
    if (el.tagName === "TEXTAREA" || el.isContentEditable) return true;
    if (el.tagName !== "INPUT") return false;
    const kind = (el.getAttribute("type") || "text").toLowerCase();
    return !["checkbox", "radio", "button", "submit", "reset", "file", "range", "color",
      "image", "hidden"].includes(kind);
  }

  function render(state) {
    applyHead(state.head || []);
    // Keep what the user is typing: the focused text field keeps its value and content. Any
    // other focused element (a button just clicked, a checkbox) is morphed like the rest.
    Idiomorph.morph(document.body, state.body, {
      morphStyle: "innerHTML",
      ignoreActiveValue: isTextEntry(document.activeElement),
      restoreFocus: true,
    });
    applyPath(state.path);
    followModal();
    runScripts(state.scripts || []);
    document.documentElement.setAttribute("data-shell-rendered", "");
    answered();
  }

  // Modal dialogs. The focus moves into one when it appears and back to where it was when it is
  // gone; Tab and Shift+Tab cycle through its controls.
  const FOCUSABLE = "a[href], button:not([disabled]), input:not([disabled]):not([type=hidden]), " +
    "select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex='-1'])";
  let modal = null;  // the dialog that holds the focus
  let focusBeforeModal = null;

  function shownModal() {
    const all = document.querySelectorAll("[aria-modal='true']");
    return all.length ? all[all.length - 1] : null;
  }

  function focusablesIn(root) {
    return Array.from(root.querySelectorAll(FOCUSABLE)).filter((el) => el.getClientRects().length > 0);
  }

  function focusInto(dialog, last) {
    const items = focusablesIn(dialog);
    const target = items.length ? items[last ? items.length - 1 : 0] : dialog;
    if (target === dialog && !dialog.hasAttribute("tabindex")) dialog.setAttribute("tabindex", "-1");
    target.focus();
  }

  function followModal() {
    const shown = shownModal();
    if (!shown) {
      if (modal) {
        modal = null;
        const back = focusBeforeModal;
        focusBeforeModal = null;
        if (back && back.isConnected) back.focus({ preventScroll: true });
      }
      return;
    }
    if (!modal) focusBeforeModal = document.activeElement;
    modal = shown;
    if (!shown.contains(document.activeElement)) focusInto(shown, false);
  }

  // WebKitGTK names Shift+Tab "Unidentified" (its key is ISO_Left_Tab): the physical key counts.
  const isKey = (event, name) => event.key === name || event.code === name;

  document.addEventListener("keydown", (event) => {
    if (isKey(event, "Escape")) {
      const from = shownModal() || (event.target instanceof Element ? event.target : null);
      const handler = from && from.closest("[data-on-escape]");
      if (!handler) return;
      event.preventDefault();
      enqueue({ el: handler, kind: "escape" });
      return;
    }
    const dialog = shownModal();
    if (!isKey(event, "Tab") || !dialog) return;
    const items = focusablesIn(dialog);
    const at = document.activeElement;
    const first = items[0];
    const last = items[items.length - 1];
    if (!items.length || !dialog.contains(at)) {
      event.preventDefault();
      focusInto(dialog, event.shiftKey);
    } else if (event.shiftKey ? at === first : at === last) {
      event.preventDefault();
      (event.shiftKey ? last : first).focus();
    }
  });

  function connect() {
    const url =
      (location.protocol === "https:" ? "wss://" : "ws://") + location.host +
      "/_shell/socket?path=" + encodeURIComponent(location.pathname);
    const ws = new WebSocket(url);
    socket = ws;
    // The first state answers the address the page was loaded at: a corrected path replaces it.
    replaceNextPath = true;
    ws.onopen = () => {
      retryDelay = 100;
    };
    ws.onmessage = (message) => {
      let state;
      try {
        state = JSON.parse(message.data);
      } catch (error) {
        return;
      }
      if (state && state.type === "render") render(state);
    };
    ws.onclose = () => {
      if (socket !== ws) return;
      socket = null;
      inFlight = false;  // waiting events go out on the next connection, after its first render
      clearTimeout(inFlightTimer);
      document.documentElement.removeAttribute("data-shell-rendered");
      setTimeout(connect, retryDelay);
      retryDelay = Math.min(retryDelay * 2, 2000);
    };
  }

  function valueOf(el) {
    return "value" in el && el.value != null ? String(el.value) : "";
  }

  document.addEventListener("click", (event) => {
    const target = event.target instanceof Element ? event.target : null;
    if (!target) return;
    const handler = target.closest("[data-on-click]");
    if (handler) {
      enqueue({ el: handler, kind: "click" });
      if (handler.closest("a[href]")) event.preventDefault();
      return;
    }
    const link = target.closest("a[href]");
    if (!link || event.defaultPrevented || event.button !== 0) return;
    if (event.metaKey || event.ctrlKey || event.shiftKey || event.altKey) return;
    if (link.target && link.target !== "_self") return;
    const url = new URL(link.href, location.href);
    if (url.origin !== location.origin) return;  // the window opens it outside
    event.preventDefault();
    navigate(url.pathname);
  });

  for (const kind of ["input", "change"]) {
    document.addEventListener(kind, (event) => {
      const target = event.target instanceof Element ? event.target : null;
      const handler = target && target.closest("[data-on-" + kind + "]");
      if (!handler) return;
      enqueue({ el: handler, kind: kind });
    });
  }

  window.addEventListener("popstate", () => {
    replaceNextPath = true;
    navigate(location.pathname);
  });

  connect();
})();
