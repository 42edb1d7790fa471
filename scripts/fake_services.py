#!/usr/bin/env python3
"""HTTPS server behind scripts/fake-services: answers the requests Quotabar sends to the Claude and
ChatGPT web applications, to the OAuth usage endpoint and to the product site's appcast, with canned
figures, and logs each one.
Listens on $ADDR (127.0.0.1):443 with the certificate made by scripts/fake-services (standard library only)."""

import json
import os
import ssl
import sys
import time
from datetime import datetime, timezone
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

STATE = os.environ["STATE"]
CLAUDE_KEY = os.environ["CLAUDE_KEY"]
CHATGPT_KEY = os.environ["CHATGPT_KEY"]
CLAUDE_CODE_TOKEN = os.environ["CLAUDE_CODE_TOKEN"]
CODEX_TOKEN = os.environ["CODEX_TOKEN"]
CODEX_ACCOUNT = os.environ["CODEX_ACCOUNT"]
# A second Claude key, a second organisation of the first key's sign-in, and a Team workspace
# the ChatGPT and Codex sign-ins reach beside their personal account.
CLAUDE_KEY_2 = os.environ.get("CLAUDE_KEY_2", "sk-ant-sid01-quotabar-lab-second-key")
TEAM_ACCOUNT = os.environ.get("TEAM_ACCOUNT", "quotabar-lab-team-account")
ACCESS_TOKEN = "quotabar-lab-access-token"
ORG = "00000000-0000-4000-8000-00000000c1a0"
ORG_2 = "00000000-0000-4000-8000-00000000c1a2"
ORG_3 = "00000000-0000-4000-8000-00000000c1a3"
# Each organisation's and workspace's own figures: the first ones follow "set", the others are offset from them.
OFFSETS = {ORG: 0, ORG_2: 30, ORG_3: 15, TEAM_ACCOUNT: 40}
# percent used (session, weekly); the appcast's build (1 = the running build: no update offered)
DEFAULT_FIGURES = {"claude": [27, 59], "chatgpt": [10, 35], "appcast": 1, "shape": {}}

APPCAST = """<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
  <channel>
    <title>Quotabar</title>
    <item>
      <title>Version 1.0.0</title>
      <sparkle:version>{build}</sparkle:version>
      <sparkle:shortVersionString>1.0.{build}</sparkle:shortVersionString>
      <enclosure url="https://quotabar.app/downloads/Quotabar-1.0.{build}.dmg" length="1" type="application/octet-stream"/>
      <enclosure url="https://quotabar.app/downloads/quotabar_1.0.{build}-{build}~deb12_amd64.deb" length="1" type="application/vnd.debian.binary-package"/>
      <enclosure url="https://quotabar.app/downloads/quotabar_1.0.{build}-{build}~deb13_amd64.deb" length="1" type="application/vnd.debian.binary-package"/>
    </item>
  </channel>
</rss>
"""


def figures(which):
    try:
        with open(os.path.join(STATE, "figures.json")) as f:
            return json.load(f).get(which, DEFAULT_FIGURES[which])
    except (OSError, ValueError):
        return DEFAULT_FIGURES[which]


def fault(which):
    """A scripted misbehaviour of a provider's usage endpoint: {"status", "retryAfter", "delay"}."""
    try:
        with open(os.path.join(STATE, "figures.json")) as f:
            return json.load(f).get("faults", {}).get(which, {})
    except (OSError, ValueError):
        return {}
def shape(which, default):
    return figures("shape").get(which, default) if isinstance(figures("shape"), dict) else default


def iso(moment):
    return moment.isoformat(timespec="milliseconds").replace("+00:00", "Z")


STARTED = time.time()


def reset_at(offset, window):
    """A reset instant that stays put, as the services' do: offset seconds after the stand-in
    started, a window later each time it passes."""
    instant = STARTED + offset
    now = time.time()
    if instant <= now:
        instant += window * (int((now - instant) // window) + 1)
    return instant


def offset(pair, by):
    return [min(100, value + by) for value in pair]


def claude_usage(org=ORG):
    session, weekly = offset(figures("claude"), OFFSETS.get(org, 0))
    kind = shape("claude", "plain")
    moment = lambda instant: iso(datetime.fromtimestamp(instant, timezone.utc))
    week_reset = moment(reset_at(3 * 86400 + 5 * 3600, 7 * 86400))
    usage = {
        "five_hour": {"utilization": session, "resets_at": moment(reset_at(3 * 3600 + 12 * 60, 5 * 3600))},
        "seven_day": {"utilization": weekly, "resets_at": week_reset},
        "seven_day_oauth_apps": None,
        "seven_day_opus": None,
        "seven_day_sonnet": None,
        "extra_usage": {"is_enabled": False, "monthly_limit": None, "used_credits": None, "utilization": None},
    }
    if kind in ("models", "full"):
        usage["seven_day_opus"] = {"utilization": 84, "resets_at": week_reset}
        usage["seven_day_sonnet"] = {"utilization": 12, "resets_at": week_reset}
    if kind in ("limits", "full"):
        # a model's limit named only in the list, one also given as a key, and newer weekly windows
        usage["seven_day_routines"] = {"utilization": 31, "resets_at": week_reset}
        usage["limits"] = [
            {"kind": "weekly_scoped", "scope": {"model": {"display_name": "Fable"}}, "utilization": 12,
             "resets_at": week_reset},
            {"kind": "weekly_scoped", "scope": {"model": {"display_name": "Opus"}}, "utilization": 84,
             "resets_at": week_reset},
            {"kind": "session_pooled", "utilization": 3},
        ]
    if kind in ("extra", "full"):
        # credits in cents, as the service counts them
        usage["extra_usage"] = {"is_enabled": True, "monthly_limit": 5000, "used_credits": 1240, "utilization": 24.8,
                                "currency": "USD"}
    return usage


def chatgpt_usage(account=None):
    now = time.time()
    session, weekly = offset(figures("chatgpt"), OFFSETS.get(account, 0))
    kind = "team" if account == TEAM_ACCOUNT else shape("chatgpt", "plus")
    session_reset = reset_at(2 * 3600 + 40 * 60, 18000)
    week_reset = reset_at(4 * 86400 + 7 * 3600, 604800)
    primary = {"used_percent": session, "limit_window_seconds": 18000, "reset_after_seconds": int(session_reset - now),
               "reset_at": int(session_reset)}
    secondary = {"used_percent": weekly, "limit_window_seconds": 604800, "reset_after_seconds": int(week_reset - now),
                 "reset_at": int(week_reset)}
    if kind == "team":
        # a Team account's long window, here told by its remaining seconds only
        secondary = {"used_percent": weekly, "limit_window_seconds": 2592000, "reset_after_seconds": 12 * 86400 + 3600}
    if kind == "free":
        primary, secondary = secondary, None
    others = {}
    if kind == "codex":
        # a Codex model's own limit (percentages sent as text), code review, and bought credits
        others = {
            "additional_rate_limits": [{"limit_name": "GPT-5-Codex-Mini", "metered_feature": "codex_mini", "rate_limit": {
                "allowed": True, "limit_reached": False,
                "primary_window": dict(primary, used_percent=str(session // 2)),
                "secondary_window": dict(secondary, used_percent=str(weekly // 2))}}],
            "code_review_rate_limit": {"allowed": True, "limit_reached": False,
                                       "primary_window": dict(secondary, used_percent=4), "secondary_window": None},
            "credits": {"has_credits": True, "unlimited": False, "balance": "123.45"},
        }
    return {
        **others,
        "plan_type": {"plus": "plus", "team": "team", "free": "free", "reached": "plus", "codex": "pro"}.get(kind, "plus"),
        "rate_limit": {
            "allowed": kind != "reached",
            "limit_reached": kind == "reached",
            "primary_window": primary,
            "secondary_window": secondary,
        },
    }


def cookies(header):
    jar = {}
    for part in (header or "").split(";"):
        name, _, value = part.strip().partition("=")
        if name:
            jar[name] = value
    return jar


CLOSE_EACH = os.environ.get("CLOSE_EACH") == "1"


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.1"
    # The head and the body go out in two writes: with Nagle's algorithm the body would wait for the
    # client's delayed acknowledgement of the head, 40 ms a request that no real server adds.
    disable_nagle_algorithm = True

    def log_message(self, fmt, *args):
        workspace = self.headers.get("ChatGPT-Account-Id")
        sys.stdout.write("%s %s %s%s\n" % (time.strftime("%H:%M:%S"), self.headers.get("Host", "-"), fmt % args,
                                           " account=" + workspace if workspace else ""))
        sys.stdout.flush()

    def answer(self, status, body, kind="application/json", headers=()):
        data = body if isinstance(body, bytes) else json.dumps(body).encode()
        self.send_response(status)
        for name, value in headers:
            self.send_header(name, value)
        self.send_header("Content-Type", kind)
        self.send_header("Content-Length", str(len(data)))
        if CLOSE_EACH:
            # Every request then opens a new connection, with its TLS handshake.
            self.send_header("Connection", "close")
            self.close_connection = True
        self.end_headers()
        self.wfile.write(data)

    def usage(self, which, body):
        """The usage answer, or the fault set for this provider (after its delay)."""
        scripted = fault(which)
        time.sleep(float(scripted.get("delay", 0)))
        if scripted.get("status"):
            headers = [("Retry-After", str(scripted["retryAfter"]))] if scripted.get("retryAfter") is not None else []
            return self.answer(int(scripted["status"]), {"error": "scripted"}, headers=headers)
        return self.answer(200, body())

    def do_GET(self):
        host = (self.headers.get("Host") or "").split(":")[0]
        jar = cookies(self.headers.get("Cookie"))
        path = self.path.split("?")[0]
        if host == "claude.ai" and path.startswith("/api/"):
            # The first key reaches two organisations, the second key one of its own.
            orgs = {CLAUDE_KEY: [(ORG, "Lab"), (ORG_2, "Research")], CLAUDE_KEY_2: [(ORG_3, "Side project")]}
            reached = orgs.get(jar.get("sessionKey"))
            if reached is None:
                return self.answer(401, {"error": {"type": "permission_error"}})
            if path == "/api/account":
                return self.answer(200, {"uuid": "lab-user", "email_address": "lab@example.invalid",
                                         "memberships": [{"organization": {"uuid": uuid, "name": name}}
                                                         for uuid, name in reached]})
            for uuid, _ in reached:
                if path == "/api/organizations/%s/usage" % uuid:
                    return self.usage("claude", lambda: claude_usage(uuid))
            if path.startswith("/api/organizations/"):
                return self.answer(403, {"error": {"type": "permission_error"}})
        elif host == "api.anthropic.com" and path == "/api/oauth/usage":
            if (self.headers.get("Authorization") != "Bearer " + CLAUDE_CODE_TOKEN
                    or self.headers.get("anthropic-beta") != "oauth-2025-04-20"):
                return self.answer(401, {"error": {"type": "authentication_error"}})
            return self.usage("claude", claude_usage)
        elif host == "chatgpt.com":
            if path == "/api/auth/session":
                if jar.get("__Secure-next-auth.session-token") != CHATGPT_KEY:
                    return self.answer(200, {})
                return self.answer(200, {"accessToken": ACCESS_TOKEN, "user": {"email": "lab@example.invalid"}})
            if path == "/backend-api/accounts/check/v4-2023-04-27":
                if self.headers.get("Authorization") not in ("Bearer " + ACCESS_TOKEN, "Bearer " + CODEX_TOKEN):
                    return self.answer(401, {"detail": "Unauthorized"})
                # The accounts this sign-in reaches: its personal one and a Team workspace.
                accounts = {CODEX_ACCOUNT: {"account": {"account_id": CODEX_ACCOUNT, "name": None,
                                                        "structure": "personal", "plan_type": "plus"}},
                            TEAM_ACCOUNT: {"account": {"account_id": TEAM_ACCOUNT, "name": "Lab Team",
                                                       "structure": "workspace", "plan_type": "team"}}}
                return self.answer(200, {"accounts": accounts, "account_ordering": [CODEX_ACCOUNT, TEAM_ACCOUNT]})
            if path == "/backend-api/wham/usage":
                workspace = self.headers.get("ChatGPT-Account-Id")
                codex = (self.headers.get("Authorization") == "Bearer " + CODEX_TOKEN
                         and workspace in (CODEX_ACCOUNT, TEAM_ACCOUNT))
                if self.headers.get("Authorization") != "Bearer " + ACCESS_TOKEN and not codex:
                    return self.answer(401, {"detail": "Unauthorized"})
                if workspace not in (None, CODEX_ACCOUNT, TEAM_ACCOUNT):
                    return self.answer(403, {"detail": "Not a member of this workspace"})
                return self.usage("chatgpt", lambda: chatgpt_usage(workspace))
        elif host in ("claude.ai", "chatgpt.com") and path == "/login":
            # A browser signs in here: it gets the cookie the site sets at a sign-in, as the site sets it.
            name, key = ("sessionKey", CLAUDE_KEY) if host == "claude.ai" else ("__Secure-next-auth.session-token", CHATGPT_KEY)
            cookie = "%s=%s; Domain=.%s; Path=/; Max-Age=%d; Secure; HttpOnly; SameSite=Lax" % (name, key, host, 30 * 86400)
            page = "<!doctype html><title>Signed in</title><h1>Signed in to the %s stand-in</h1>" % host
            return self.answer(200, page.encode(), "text/html", headers=[("Set-Cookie", cookie)])
        elif host == "quotabar.app" and path == "/appcast.xml":
            build = int(figures("appcast"))
            return self.answer(200, APPCAST.format(build=build).encode(), "application/rss+xml")
        self.answer(404, {"error": "not found"})


def main():
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(os.path.join(STATE, "server.pem"))
    address = os.environ.get("ADDR", "127.0.0.1")
    server = ThreadingHTTPServer((address, 443), Handler)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    print("serving", ", ".join(["claude.ai", "chatgpt.com", "quotabar.app", "api.anthropic.com"]),
          "on %s:443" % address, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
