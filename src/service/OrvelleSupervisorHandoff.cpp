// The hand-off of the Assistant's latest plan to the CRM's web builder.
#include "OrvelleSupervisor.h"

#include "service/OrvelleSupervisorBuilder.h"
#include "service/OrvelleSupervisorWorkflow.h"

#include <QPointer>

namespace {
// The id of the last message with a plan of its own, and that plan.
QPair<QString, QJsonObject> latestPlan(const QList<QVariant> &rows) {
	QPair<QString, QJsonObject> latest;
	for (const QVariant &row : rows) {
		const QVariantMap record = row.toMap();
		const QJsonObject plan =
		    OrvelleSupervisorWorkflow::parse(QJsonObject::fromVariantMap(record.value("workflow").toMap()));
		if (!plan.isEmpty()) latest = {record.value("id").toString(), plan};
	}
	return latest;
}
} // namespace

void OrvelleSupervisor::workflow(const QString &messageId, const QString &target) {
	// Only while no reply is being produced.
	if (!mAuthorized || mConversationUnavailable || mBusy || !mInFlight.isEmpty() || !mOutbox.isEmpty() ||
	    mReplyPending || mWorkPhase == u"waiting" || mWorkPhase == u"thinking")
		return;
	const auto [planId, plan] = latestPlan(mMessages.rows());
	if (plan.isEmpty() || planId != messageId) {
		failure(QStringLiteral("A newer plan replaces this one. Review the latest plan."), General);
		return;
	}
	const QJsonObject handoff = OrvelleSupervisorWorkflow::handoff(plan, mBase, mActorId, target);
	if (handoff.isEmpty()) {
		failure(QStringLiteral("Finish reviewing the remaining settings in this account first."), General);
		return;
	}
	if (!OrvelleSupervisorBuilder::available()) {
		mBuilder->close();
		failure(QStringLiteral("The builder window is not available in this build."), General);
		return;
	}
	mBuilder->open(handoff, workflowGuard(messageId));
}

std::function<bool()> OrvelleSupervisor::workflowGuard(const QString &messageId) {
	const QPointer<OrvelleSupervisor> self(this);
	const quint64 generation = mRequestGeneration;
	const QString conversationId = mConversationId;
	return [self, generation, conversationId, messageId] {
		if (!self || self->mRequestGeneration != generation || self->mConversationId != conversationId ||
		    !self->mAuthorized)
			return false;
		// The last message with any plan map, valid or not: a newer plan ends the draft.
		QString last;
		for (const QVariant &row : self->mMessages.rows())
			if (!row.toMap().value("workflow").toMap().isEmpty()) last = row.toMap().value("id").toString();
		return last == messageId;
	};
}
