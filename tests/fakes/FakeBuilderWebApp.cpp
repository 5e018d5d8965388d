/*
 * Serves the pages of a small web application and the review call through handlers registered on
 * the shared fake server. A visit to the dashboard creates a session and sets its cookie, and the
 * review accepts just the sessions made that way. The builder and wizard pages are fixed HTML
 * whose scripts draw what they find in the browser's sessionStorage, so they need no session on
 * the server.
 */
#include "FakeBuilderWebApp.h"

#include <QUuid>

namespace orvelle::test {

namespace {
// The look the web application's pages share: a bar with its name over a white sheet.
const char Style[] =
    "<style>body{margin:0;font:14px/1.45 sans-serif;color:#142B50;background:#F1F4FB}"
    ".bar{background:#142B50;color:#fff;padding:14px 24px;font-weight:600}"
    ".sheet{background:#fff;margin:24px;padding:24px;border:1px solid #D7E0EF;border-radius:12px}"
    "h1{font-size:22px;margin:0 0 6px}.badge{display:inline-block;background:#FFF4DE;color:#8A5A00;"
    "border-radius:10px;padding:2px 10px;font-size:12px;font-weight:600;margin-left:8px;vertical-align:middle}"
    ".muted{color:#526482}.steps{display:flex;flex-wrap:wrap;align-items:center;gap:10px;margin:20px 0}"
    ".step{background:#EEF1FC;border:1px solid #C8D3E6;border-radius:10px;padding:10px 14px;min-width:120px}"
    ".step b{display:block;font-size:11px;color:#4053C8;text-transform:uppercase;letter-spacing:.04em}"
    ".arrow{color:#A0AAC0;font-size:18px}li{margin:4px 0}</style>";

// What the page was handed in the session, or nothing; the text of a value of it. Every page has them.
const char Helpers[] =
    "function pending(key){try{return JSON.parse(sessionStorage.getItem(key)||'null')}catch(e){return null}}"
    "function text(v){return v===undefined||v===null?'':typeof v==='object'?(v.label||v.name||v.id||''):String(v)}"
    "function add(parent,tag,content,cls){const e=document.createElement(tag);if(content)e.textContent=content;"
    "if(cls)e.className=cls;parent.appendChild(e);return e}";

// The workflow builder shows the draft the Assistant's plan left in the session: its name, its
// steps in order and what to set up before activating it.
const char WorkflowBody[] =
    "<div class=\"bar\">Acme CRM &middot; Workflow builder</div><div class=\"sheet\" id=\"draft\"></div><script>"
    "(function(){const d=pending('wfai_pending'),s=document.getElementById('draft');"
    "if(!d){add(s,'h1','No draft to show');add(s,'p','Open a workflow draft from the Assistant.','muted');return}"
    "const h=add(s,'h1',text(d.name)||'Untitled "
    "workflow');add(h,'span',d.status==='draft'?'Draft':text(d.status),'badge');"
    "add(s,'p','Prepared by your Assistant. Nothing runs until you activate it.','muted');"
    "const row=add(s,'div','','steps');(Array.isArray(d.nodes)?d.nodes:[]).forEach(function(n,i){"
    "if(i)add(row,'span','\\u2192','arrow');const b=add(row,'div','','step');"
    "add(b,'b',typeof n==='object'&&n?text(n.type):'Step '+(i+1));add(b,'span',text(n))});"
    "const tasks=Array.isArray(d._supervisor_setup)?d._supervisor_setup:[];"
    "if(tasks.length){add(s,'h3','Before you activate');const "
    "l=add(s,'ul');tasks.forEach(function(t){add(l,'li',text(t))})}"
    "})()</script>";

// The voice agent wizard starts from the inbound line the Assistant's plan left in the session.
const char AgentBody[] =
    "<div class=\"bar\">Acme CRM &middot; Voice agent setup</div><div class=\"sheet\" id=\"setup\"></div><script>"
    "(function(){const d=pending('tovik7_inbound_pending'),s=document.getElementById('setup');"
    "if(!d){add(s,'h1','No agent setup to show');add(s,'p','Open an agent setup from the Assistant.','muted');return}"
    "const i=d.inbound||{};add(s,'h1','Set up the agent for '+(text(i.name)||'a new line'));"
    "add(s,'p',i.mode==='new'?'A new inbound line, answered by your voice agent.':'An inbound line.','muted');"
    "const a=d.answers&&typeof d.answers==='object'?d.answers:{},keys=Object.keys(a);"
    "if(keys.length){const l=add(s,'ul');keys.forEach(function(k){add(l,'li',k+': '+text(a[k]))})}"
    "add(s,'p','Step 1 of 3: choose the voice and the greeting.')})()</script>";
} // namespace

// The handlers keep this pointer, so the object must live as long as the server may call them.
// They read dashboardBody, review and reviewStatus at each request, so a test can change these
// between two requests.
FakeBuilderWebApp::FakeBuilderWebApp(FakeTovik7Server &server) {
	server.on("GET", "/app/dashboard", [this](const FakeRequest &) {
		// Each visit gets a new session, and the earlier ones stay valid.
		const QByteArray session = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
		mSessions.insert(session);
		// HttpOnly hides the cookie from the page's scripts, and Secure keeps the browser from
		// sending it over plain http. Path=/ makes it go along to the review's path as well.
		return page("Dashboard", dashboardBody)
		    .withHeader("Set-Cookie", QByteArray(Cookie) + '=' + session + "; Path=/; Secure; HttpOnly; SameSite=Lax");
	});
	// Both paths give the same page, one of them with a workspace in its path.
	for (const char *path : {"/app/workflow/new", "/app/buyer-workspaces/42/workflow/new"})
		server.on("GET", path, [this](const FakeRequest &) { return page("Workflow builder", WorkflowBody); });
	server.on("GET", "/app/rovozer/wizard",
	          [this](const FakeRequest &) { return page("Voice agent setup", AgentBody); });
	server.on("POST", "/app/api/v2/mobile/workflows/designer/review", [this](const FakeRequest &request) {
		// This check comes before the count, so a review without a session gets a 401 whatever
		// reviewStatus says and doesn't show in reviews().
		if (session(request).isEmpty()) return FakeReply::failure(401, "unauthenticated");
		++mReviews;
		// A reviewStatus of 500 fails with that status but has been counted already. A value from
		// 200 to 299 only selects the success reply; the number itself isn't passed on.
		if (reviewStatus < 200 || reviewStatus > 299) return FakeReply::failure(reviewStatus, "review_failed");
		return FakeReply::envelope(review);
	});
}

// Goes through every Cookie header and every pair in it until one names a session in mSessions.
QByteArray FakeBuilderWebApp::session(const FakeRequest &request) const {
	for (const auto &[name, value] : request.headers) {
		if (name.compare("Cookie", Qt::CaseInsensitive) != 0) continue;
		for (const QByteArray &pair : value.split(';')) {
			const QByteArray trimmed = pair.trimmed();
			if (trimmed.startsWith(QByteArray(Cookie) + '=')) {
				// From "a=1; crm_session=abc" the second pair, once trimmed, loses its first 12
				// characters, the name and the equals sign, which leaves "abc".
				const QByteArray session = trimmed.mid(qstrlen(Cookie) + 1);
				// A session that was not handed out here doesn't end the search; a later pair may
				// still match.
				if (mSessions.contains(session)) return session;
			}
		}
	}
	return {};
}

FakeReply FakeBuilderWebApp::page(const QByteArray &title, const QByteArray &body) const {
	// The helper functions go into the head because the scripts in the body call them as soon as
	// they are parsed. Title and body are inserted as they are, so they must already be valid
	// HTML.
	return FakeReply::raw(200,
	                      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title>" + Style +
	                          "<script>" + Helpers + "</script></head><body>" + body + "</body></html>",
	                      "text/html; charset=utf-8");
}

} // namespace orvelle::test
