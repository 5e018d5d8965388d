/*
 * Shares one token refresh among many callers. request() queues each caller's done and calls
 * send() for the first one; the reply handler classifies the answer, stores new tokens and then
 * calls the waiters in the order they came. mGeneration tells a cancelled refresh from a current
 * one, and mSequence one refresh from the next.
 */
#include "OrvelleSessionRefresh.h"

#include <QJsonDocument>
#include <QPointer>
#include <utility>

OrvelleSessionRefresh::OrvelleSessionRefresh(QObject *parent) : QObject(parent) {
}

void OrvelleSessionRefresh::request(const QJsonObject &tokens, const Send &send, const Store &store, Done done) {
	mWaiters.push_back(std::move(done));
	if (mInFlight) return;
	mInFlight = true;
	const quint64 sequence = ++mSequence;
	const quint64 generation = mGeneration;
	QPointer<OrvelleSessionRefresh> self(this);
	send([self, generation, sequence, tokens, store](int status, const QByteArray &body) {
		// A second call of the same reply finds mInFlight false or a newer mSequence; a reply from
		// before cancel() finds another mGeneration.
		if (!self || self->mGeneration != generation || self->mSequence != sequence || !self->mInFlight) return;
		const Result result = classify(status, body, tokens);
		if (result.ok && store) store(result.tokens);
		if (!self || self->mGeneration != generation) return;
		// Cleared, with the waiters moved out, before the calls, so a waiter may call request()
		// and start a new refresh.
		self->mInFlight = false;
		const std::vector<Done> waiters = std::exchange(self->mWaiters, {});
		for (const Done &waiter : waiters) {
			// A waiter may sign out (or destroy the service): the rest then hear nothing.
			if (!self || self->mGeneration != generation) return;
			if (waiter) waiter(result);
		}
	});
}

OrvelleSessionRefresh::Result OrvelleSessionRefresh::classify(int status, const QByteArray &body,
                                                              const QJsonObject &current) {
	if (status < 200 || status > 299) return {false, status, body, {}};
	const QJsonObject reply = QJsonDocument::fromJson(body).object();
	QJsonObject tokens = reply.value("data").toObject().value("tokens").toObject();
	// "success" must be the JSON value true: 1 or "true" is refused.
	if (reply.value("success") != QJsonValue(true) || tokens.value("access_token").toString().trimmed().isEmpty())
		return {false, 502, {}, {}};
	if (tokens.value("refresh_token").toString().isEmpty()) {
		// Carried over as it was; an old pair without one leaves none.
		if (current.contains("refresh_token"))
			tokens.insert("refresh_token", current.value("refresh_token"));
		else
			tokens.remove("refresh_token");
	}
	return {true, status, {}, tokens};
}

void OrvelleSessionRefresh::cancel() {
	++mGeneration;
	mInFlight = false;
	mWaiters.clear();
}
