/*
 * Turns a workflow design from an Assistant reply into a checked plan, and that plan into a script
 * which carries it to the CRM's web builder. handoff runs the full path: parse refuses or rebuilds
 * the design, its ids are held against the caller's actor, the target picks the page, and
 * bootstrap writes the script around the data. In the page, the script posts the plan for review,
 * leaves the reviewed draft in session storage and moves to the builder. browserURL stands apart
 * and judges one address per call. parse and handoff refuse with an empty object, so a caller
 * learns that a rule failed but not which one.
 */
#include "OrvelleSupervisorWorkflow.h"

#include "service/Tovik7Endpoints.h"
#include "service/Tovik7JsonNumber.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <climits>

namespace OrvelleSupervisorWorkflow {
namespace {
// Limit for the whole design written as compact JSON, in UTF-8 bytes, while the limits given to
// str count UTF-16 units: one "é" is two bytes here but one unit there.
constexpr qsizetype DesignBytes = 131072;

// A JSON string of at most max UTF-16 units without control characters other than tab, line
// feed and carriage return.
bool str(const QJsonValue &value, int max) {
	// toString gives an empty string for a number or an object, which would pass both tests below,
	// so the type is settled first.
	if (!value.isString()) return false;
	const QString text = value.toString();
	if (text.size() > max) return false;
	static const QRegularExpression Control(QStringLiteral("[\\x00-\\x08\\x0b\\x0c\\x0e-\\x1f]"));
	return !Control.match(text).hasMatch();
}

// A JSON array of at most maxCount plain strings of at most 4000 units each.
bool strings(const QJsonValue &value, int maxCount) {
	if (!value.isArray() || value.toArray().size() > maxCount) return false;
	for (const QJsonValue &element : value.toArray())
		if (!str(element, 4000)) return false;
	return true;
}

bool whole(const QJsonValue &value) {
	return Tovik7JsonNumber::whole(value, 1, INT_MAX).has_value();
}

// value() returns undefined for a missing key, so an optional member left out and one sent as null
// count the same.
bool absent(const QJsonValue &value) {
	return value.isUndefined() || value.isNull();
}

// Only checks: parse passes the plan on as received. definition, question, inbound and answers may
// each be missing or null, but one that is there and breaks a rule refuses the whole plan.
bool validPlan(const QJsonObject &plan, const QJsonValue &ownerId) {
	if (!str(plan.value("kind"), 100)) return false;
	// A plan for a buyer names its owner as that buyer: with ownerId 7, buyerId must be 7 or left
	// out. The test is contains, not absent, so a null buyerId still has to pass whole().
	if (plan.contains("buyerId") &&
	    (!whole(plan.value("buyerId")) || plan.value("buyerId").toDouble() != ownerId.toDouble()))
		return false;
	if (const QJsonValue definition = plan.value("definition"); !absent(definition)) {
		// toObject gives an empty object for a value of another type, so members can be read here
		// before isObject is tested. The blocks below rely on the same.
		const QJsonObject object = definition.toObject();
		if (!definition.isObject() || !str(object.value("name"), 300) || !object.value("nodes").isArray() ||
		    object.value("nodes").toArray().size() > 100)
			return false;
	}
	if (const QJsonValue question = plan.value("question"); !absent(question)) {
		const QJsonObject object = question.toObject();
		if (!question.isObject() || !str(object.value("text"), 4000) ||
		    (object.contains("options") && !strings(object.value("options"), 12)))
			return false;
	}
	if (const QJsonValue inbound = plan.value("inbound"); !absent(inbound)) {
		const QJsonObject object = inbound.toObject();
		if (!inbound.isObject() || !str(object.value("mode"), 50) ||
		    (!absent(object.value("name")) && !str(object.value("name"), 300)))
			return false;
	}
	if (const QJsonValue answers = plan.value("answers"); !absent(answers)) {
		const QJsonObject object = answers.toObject();
		if (!answers.isObject() || object.size() > 50) return false;
		for (auto it = object.begin(); it != object.end(); ++it)
			if (!str(it.key(), 100) || !str(it.value(), 4000)) return false;
	}
	return true;
}

// The step as the plan keeps it, or an empty object when it breaks a rule.
QJsonObject step(const QJsonValue &value) {
	// An empty object can stand for failure because a step that passes has six keys, even when its
	// optional texts were left out.
	if (!value.isObject()) return {};
	const QJsonObject object = value.toObject();
	const QJsonValue actionLabel = object.value("actionLabel");
	const QJsonValue detail = object.value("detail");
	const QJsonValue settings = object.value("settings");
	if (!str(object.value("id"), 200) || !str(object.value("label"), 500) ||
	    (!absent(actionLabel) && !str(actionLabel, 500)) || (!absent(detail) && !str(detail, 8000)) ||
	    !settings.isArray() || settings.toArray().size() > 80)
		return {};
	// Each setting is rebuilt from its label and value alone, so its other members stay behind.
	// One bad entry refuses the step, and through parse the design.
	QJsonArray kept;
	for (const QJsonValue &setting : settings.toArray()) {
		const QJsonObject entry = setting.toObject();
		if (!setting.isObject() || !str(entry.value("label"), 500) || !str(entry.value("value"), 8000)) return {};
		kept.append(QJsonObject{{"label", entry.value("label")}, {"value", entry.value("value")}});
	}
	// Left-out texts get fixed forms, null for actionLabel and "" for detail. Comparing with a
	// JSON true makes needsSetup a real boolean: 1, "true" or a missing key gives false.
	return {{"id", object.value("id")},
	        {"label", object.value("label")},
	        {"actionLabel", absent(actionLabel) ? QJsonValue(QJsonValue::Null) : actionLabel},
	        {"detail", absent(detail) ? QJsonValue("") : detail},
	        {"settings", kept},
	        {"needsSetup", object.value("needsSetup") == QJsonValue(true)}};
}
} // namespace

QJsonObject parse(const QJsonObject &design) {
	const QJsonValue ownerId = design.value("ownerId");
	const QJsonValue version = design.value("version");
	if (!version.isDouble() || version.toDouble() != 1 || !whole(ownerId)) return {};
	if (design.contains("actorId") && !whole(design.value("actorId"))) return {};
	if (!design.value("canBuild").isBool() || !design.value("plan").isObject()) return {};
	// Single values are tested first, then the size, and only a design within the limit has its
	// lists, plan and steps walked.
	if (QJsonDocument(design).toJson(QJsonDocument::Compact).size() > DesignBytes) return {};
	// blockers and missingTopics must be present, as an undefined value is no array. setupTasks
	// may be left out and becomes an empty list in the result, but a null one is refused.
	if (!strings(design.value("blockers"), 80) || !strings(design.value("missingTopics"), 80)) return {};
	if (design.contains("setupTasks") && !strings(design.value("setupTasks"), 80)) return {};
	const QJsonValue steps = design.value("steps");
	if (!steps.isArray() || steps.toArray().size() > 100) return {};
	const QJsonObject plan = design.value("plan").toObject();
	if (!validPlan(plan, ownerId)) return {};
	QJsonArray built;
	for (const QJsonValue &value : steps.toArray()) {
		const QJsonObject rebuilt = step(value);
		if (rebuilt.isEmpty()) return {};
		built.append(rebuilt);
	}
	// The result is built from known top-level keys, so others are dropped. canBuild was required
	// to be a boolean above, while canPrepareAgent is false when missing or of another type.
	QJsonObject result{{"version", 1},
	                   {"ownerId", ownerId},
	                   {"canBuild", design.value("canBuild")},
	                   {"canPrepareAgent", design.value("canPrepareAgent") == QJsonValue(true)},
	                   {"plan", plan},
	                   {"steps", built},
	                   {"blockers", design.value("blockers")},
	                   {"missingTopics", design.value("missingTopics")},
	                   {"setupTasks", design.contains("setupTasks") ? design.value("setupTasks") : QJsonArray()}};
	// Added only when sent, because handoff recognises a plan without an actor by the missing key.
	if (design.contains("actorId")) result.insert("actorId", design.value("actorId"));
	return result;
}

bool browserURL(const QUrl &url, const QUrl &origin) {
	// port(443) yields 443 when the address names no port, so no port and an explicit 443 both
	// pass, while 8443 does not.
	if (!url.isValid() || url.scheme() != u"https" || url.port(443) != 443 || !url.userInfo().isEmpty()) return false;
	const QString host = url.host(QUrl::FullyDecoded);
	if (host != origin.host(QUrl::FullyDecoded) && host != Tovik7Endpoints::fromSettings().accountHost) return false;
	// Every escape undone, an escaped slash included: "%2Fapi" is an api segment too.
	const QString path = QUrl::fromPercentEncoding(url.path(QUrl::FullyEncoded).toUtf8());
	// The segment must be "api" as a whole: "/app/API/x" and a path ending in "/api" match,
	// "/apiary" does not.
	static const QRegularExpression Api(QStringLiteral("/api(?:/|$)"), QRegularExpression::CaseInsensitiveOption);
	return !Api.match(path).hasMatch();
}
} // namespace OrvelleSupervisorWorkflow

namespace OrvelleSupervisorWorkflow {
namespace {
// Run by "Continue" in the page the builder window shows: the web application reviews the plan
// in the session the user signed in to, the draft waits in the page's session storage, and the
// page moves to the builder. Its only way back is the "orvelleBuilder" message handler.
const char Template[] = R"js((async () => {
  const h = DATA;
  if (location.origin !== h.origin || location.pathname === h.url || window.__orvelleWorkflowOpening) return;
  window.__orvelleWorkflowOpening = true;
  const tell = (type, message) => window.webkit.messageHandlers.orvelleBuilder.postMessage({ type, message });
  try {
    const response = await fetch(h.origin + '/app/api/v2/mobile/workflows/designer/review', {
      method: 'POST',
      credentials: 'same-origin',
      cache: 'no-store',
      redirect: 'error',
      headers: { 'Content-Type': 'application/json', 'Accept': 'application/json' },
      body: JSON.stringify(h.design.plan)
    });
    if (response.status < 200 || response.status > 299)
      throw new Error('Sign in to the matching CRM account, then tap Continue.');
    const answer = await response.json();
    const f = answer && answer.success === true ? answer.data : undefined;
    const buyer = (value) => (value === undefined ? null : value);
    if (!f || f.version !== 1 || f.ownerId !== h.design.ownerId || f.actorId !== h.design.actorId || !f.plan ||
        buyer(f.plan.buyerId) !== buyer(h.design.plan.buyerId))
      throw new Error('This CRM session belongs to a different account. Sign in to the account used in this chat.');
    if (h.target === 'workflow') {
      if (!f.canBuild || !f.plan.definition || f.plan.question || (f.blockers && f.blockers.length) ||
          (f.missingTopics && f.missingTopics.length))
        throw new Error('This plan needs another review. Return to chat and check its settings.');
      sessionStorage.setItem('wfai_pending', JSON.stringify(Object.assign({}, f.plan.definition, {
        status: 'draft',
        _supervisor_owner: f.ownerId,
        _supervisor_actor: f.actorId,
        _supervisor_setup: f.setupTasks === undefined ? [] : f.setupTasks
      })));
    } else {
      if (!f.canPrepareAgent || !f.plan.inbound || f.plan.inbound.mode !== 'new' || f.plan.buyerId !== undefined)
        throw new Error('Return to chat and finish the agent setup.');
      sessionStorage.setItem('tovik7_inbound_pending',
        JSON.stringify({ ownerId: f.ownerId, inbound: f.plan.inbound, answers: f.plan.answers }));
    }
    tell('opening', '');
    location.assign(h.url);
  } catch (error) {
    tell('error', (error && error.message) || 'Could not open this draft.');
    window.__orvelleWorkflowOpening = false;
  }
})();
)js";

// Gives an id as text, to compare with actorId or to put in a path: 42 becomes "42". A value that
// truncated() turns down gives an empty string.
QString decimal(const QJsonValue &value) {
	const auto number = Tovik7JsonNumber::truncated(value);
	return number ? QString::number(*number) : QString();
}
} // namespace

QString bootstrap(const QJsonObject &data) {
	QString text = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Compact));
	// In JSON this character occurs only inside strings, where the escape reads back as the same
	// character. A closing script tag in a label therefore no longer appears as one, yet the page
	// gets the label unchanged.
	text.replace('<', QLatin1String("\\u003c"));
	// JSON allows these two line separators raw in a string, but older JavaScript engines end a
	// string literal at them.
	text.replace(QChar(0x2028), QLatin1String("\\u2028"));
	text.replace(QChar(0x2029), QLatin1String("\\u2029"));
	// replace does not search the text it inserts, so a plan that contains the word DATA itself
	// keeps it.
	return QString::fromUtf8(Template).replace(QLatin1String("DATA"), text);
}

QJsonObject handoff(const QJsonObject &design, const QUrl &base, const QString &actorId, const QString &target) {
	const QJsonObject parsed = parse(design);
	if (parsed.isEmpty()) return {};
	const QJsonObject plan = parsed.value("plan").toObject();
	// A plan without an actor is nobody's.
	if (!parsed.contains("actorId") || decimal(parsed.value("actorId")) != actorId) return {};
	// With a buyer, owner and actor may differ: actor 3 may carry a plan with ownerId 7 and
	// buyerId 7. Without one, the owner must be the actor.
	const bool buyer = plan.contains("buyerId");
	if (!buyer && decimal(parsed.value("ownerId")) != actorId) return {};
	if (target != u"workflow" && target != u"agent") return {};
	const Tovik7Endpoints endpoints = Tovik7Endpoints::fromSettings();
	const QString host = base.host(QUrl::FullyDecoded);
	if (base.scheme() != u"https" || (host != endpoints.webHost && host != endpoints.secondWebHost) ||
	    base.port(443) != 443 || !base.userInfo().isEmpty())
		return {};
	const auto empty = [&parsed](const char *key) { return parsed.value(key).toArray().isEmpty(); };
	QString path;
	if (target == u"workflow") {
		// The page script repeats these conditions on the reviewed plan, since the review may
		// answer differently from the design held here.
		if (parsed.value("canBuild") != QJsonValue(true) || !plan.value("definition").isObject() ||
		    !empty("blockers") || !empty("missingTopics") || plan.value("question").isObject())
			return {};
		path = buyer ? "/app/buyer-workspaces/" + decimal(plan.value("buyerId")) + "/workflow/new"
		             : QStringLiteral("/app/workflow/new");
	} else {
		if (buyer || parsed.value("canPrepareAgent") != QJsonValue(true) ||
		    plan.value("inbound").toObject().value("mode") != QJsonValue("new"))
			return {};
		path = QStringLiteral("/app/rovozer/wizard");
	}
	// Written without the port, as a browser leaves the default 443 out of location.origin, which
	// the script compares with this text.
	const QString origin = "https://" + host;
	// Inside the script "url" is the path alone, compared with location.pathname; in the object
	// returned below it is the full address.
	const QString script = bootstrap({{"origin", origin}, {"url", path}, {"design", parsed}, {"target", target}});
	return {{"origin", origin},
	        {"url", origin + path},
	        {"script", script},
	        {"title", target == u"workflow" ? "Workflow draft" : "Agent setup"}};
}
} // namespace OrvelleSupervisorWorkflow
