// What the user does with an Assistant reply besides reading it: report it, and review and apply
// the settings it proposes. An approval reads the action again first and decides only on the
// version the user saw.
#include "OrvelleSupervisor.h"

#include "service/OrvelleSupervisorProtocol.h"

#include <QRegularExpression>
#include <QUuid>

namespace {
constexpr int TitleLength = 80;
constexpr int ReportTextLength = 8000;
constexpr int ReportTextBytes = 16000;
constexpr int ReportTextStep = 500;
constexpr int DetailsBytes = 2000;

constexpr int CardTitleLength = 300;
constexpr int CardFields = 200;
constexpr int LabelLength = 500;
constexpr int ValueLength = 8000;

bool succeeded(int status) {
	return status >= 200 && status <= 299;
}

const QStringList &reasons() {
	static const QStringList Reasons{"incorrect", "unsafe", "inappropriate", "privacy", "other"};
	return Reasons;
}

// The action as the review dialog shows it; empty when the service's object breaks a rule.
QVariantMap card(const QJsonObject &action, const QString &id) {
	// The object must carry the id that was asked for, or the user could review one action under
	// the id of another.
	if (action.value("id") != QJsonValue(id)) return {};
	const QJsonObject recap = action.value("recap").toObject();
	const QJsonValue title = recap.value("title");
	if (!title.isString() || title.toString().size() > CardTitleLength) return {};
	const QJsonValue fields = recap.value("fields");
	if (!fields.isArray() || fields.toArray().size() > CardFields) return {};
	// One bad field refuses the whole card, so the dialog does not show a proposal with parts left
	// out.
	for (const QJsonValue &value : fields.toArray()) {
		const QJsonObject field = value.toObject();
		const QJsonValue label = field.value("label");
		const QJsonValue text = field.value("value");
		if (!value.isObject() || !label.isString() || label.toString().size() > LabelLength || !text.isString() ||
		    text.toString().size() > ValueLength)
			return {};
	}
	static const QRegularExpression Digest(QStringLiteral("^[a-f0-9]{64}$"));
	const QJsonValue state = action.value("state");
	const QJsonValue digest = action.value("approvalDigest");
	// The recap is copied first and the checked values are written over it, so a "canApply" or
	// "digest" inside the recap cannot replace them.
	QVariantMap result = recap.toVariantMap();
	result.insert("id", id);
	result.insert("state", state.isString() ? state.toString() : QString());
	result.insert("digest", digest.isString() ? digest.toString() : QString());
	// Applying needs a pending action, a full rather than summary view, and a digest of 64
	// lowercase hexadecimal digits. A card that fails this is still shown, but cannot be approved.
	result.insert("canApply", state == QJsonValue("PENDING_APPROVAL") &&
	                              action.value("summaryOnly") != QJsonValue(true) && digest.isString() &&
	                              Digest.match(digest.toString()).hasMatch());
	return result;
}
} // namespace

// Reports

QVariantList OrvelleSupervisor::getReportableMessages() const {
	QVariantList list;
	if (!mConversationReady) return list;
	for (const QVariant &row : mMessages.rows()) {
		const QVariantMap record = row.toMap();
		if (record.value("role").toString() != u"assistant") continue;
		const QString text = record.value("text").toString();
		QString title = text.isEmpty() ? QStringLiteral("Assistant attachment") : text.left(TitleLength);
		title.replace('\n', ' ');
		// Prepending puts the last message of the transcript first in the list.
		list.prepend(QVariantMap{{"id", record.value("id")}, {"text", text}, {"title", title}});
	}
	return list;
}

// Reports an assistant message that is in the transcript now. Over-long details are turned back to
// the user to shorten, while the message's text is cut to fit without asking.
void OrvelleSupervisor::report(const QString &messageId, const QString &reason, const QString &details) {
	if (!mAuthorized || !reasons().contains(reason)) return;
	const QList<QVariant> &rows = mMessages.rows();
	const auto found = std::find_if(rows.begin(), rows.end(), [&messageId](const QVariant &row) {
		const QVariantMap record = row.toMap();
		return record.value("id").toString() == messageId && record.value("role").toString() == u"assistant";
	});
	if (found == rows.end()) return;
	QString text = found->toMap().value("text").toString().left(ReportTextLength);
	const QString trimmed = details.trimmed();
	if (textBytes(trimmed) > DetailsBytes) {
		failure(QStringLiteral("Please shorten the report details to 2,000 bytes."), General);
		return;
	}
	// The length cut alone does not bound the bytes: 8,000 characters of three bytes make 24,000.
	// Steps of 500 bring that to 15,000 after six rounds, leaving 5,000 characters.
	while (textBytes(text) > ReportTextBytes)
		text.chop(qMin<qsizetype>(ReportTextStep, text.size()));
	// Half a surrogate pair would not be valid text.
	if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);

	// Repeating the same report reuses its id, so a retry after an unconfirmed answer carries the
	// same reportId. Another reason or other details make a new one.
	const QString key = messageId + '\n' + reason + '\n' + details;
	QString reportId = mReportIds.value(key);
	if (reportId.isEmpty()) {
		reportId = newId();
		mReportIds.insert(key, reportId);
	}
	const QJsonObject body{{"conversationId", mConversationId},
	                       {"messageId", messageId},
	                       {"reason", reason},
	                       {"details", trimmed},
	                       {"text", text},
	                       {"reportId", reportId}};
	request("reports", body, true, [this, reportId](int status, const QJsonObject &data) {
		// The service must accept the report and echo its id; a bare 2xx counts as unconfirmed.
		const bool confirmed = succeeded(status) && data.value("accepted") == QJsonValue(true) &&
		                       data.value("reportId") == QJsonValue(reportId);
		failure(confirmed ? QStringLiteral("Report received.")
		                  : QStringLiteral("The report was not confirmed. Try again."),
		        General);
	});
}

// Action cards

void OrvelleSupervisor::action(const QString &id) {
	// The id becomes part of the request path, so anything but a UUID is turned away first.
	if (!mAuthorized || mConversationUnavailable || !OrvelleSupervisorProtocol::uuid(id)) return;
	request("actions/" + id, {}, false, [this, id](int status, const QJsonObject &data) {
		const QVariantMap value = card(data, id);
		if (succeeded(status) && !value.isEmpty()) {
			emit actionReady(value);
			return;
		}
		failure(QStringLiteral("These settings could not be loaded. No changes were applied."), General);
	});
}

// Runs two requests in a row: a fresh read of the action, then the decision. The digest is that of
// the card the user reviewed and must equal the one just read. Busy stays set across both, and
// each way out clears it.
void OrvelleSupervisor::approveAction(const QString &id, const QString &digest) {
	if (!writable(false) || !OrvelleSupervisorProtocol::uuid(id)) return;
	mBusy = true;
	const quint64 consent = mConsentGeneration;
	emit changed();
	request("actions/" + id, {}, false, [this, id, digest, consent](int status, const QJsonObject &data) {
		const QVariantMap value = card(data, id);
		// Consent is compared by generation too, so consent withdrawn and given again during the
		// read also stops the approval.
		if (!succeeded(status) || !value.value("canApply").toBool() || value.value("digest").toString() != digest ||
		    !mConsent || consent != mConsentGeneration) {
			mBusy = false;
			failure(QStringLiteral("These settings changed. Review them again before applying."), General);
			// The card just read goes back to the dialog, so the user reviews the current settings
			// and the next approval carries their digest.
			if (!value.isEmpty()) emit actionReady(value);
			return;
		}
		// The digest goes along with the decision, naming the exact version that is approved.
		request("actions/" + id + "/decision", {{"decision", "approve"}, {"approvalDigest", digest}}, true,
		        [this, id](int, const QJsonObject &) {
			        mBusy = false;
			        emit changed();
			        // The decision's reply is not interpreted. Reading the action again shows its
			        // actual state, whether or not the approval took effect.
			        action(id);
			        refresh(false);
		        });
	});
}
