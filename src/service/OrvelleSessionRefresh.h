// Coalesces renewals of the CRM access token: however many requests meet an expired token at
// once, one refresh request goes out and every waiting caller receives the same outcome. UI thread
// only; sign-out cancels a refresh in flight.
#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QObject>
#include <functional>
#include <vector>

class OrvelleSessionRefresh : public QObject {
	Q_OBJECT
public:
	struct Result {
		bool ok = false;
		// HTTP status of the refresh reply; 502 for an unusable 2xx reply, 0 without an answer.
		int status = 0;
		// Body of a refused refresh (status outside 200–299), empty otherwise.
		QByteArray body;
		// The new "tokens" object when ok.
		QJsonObject tokens;
	};
	using Reply = std::function<void(int status, const QByteArray &body)>;
	using Send = std::function<void(const Reply &reply)>;
	using Store = std::function<void(const QJsonObject &tokens)>;
	using Done = std::function<void(const Result &result)>;

	explicit OrvelleSessionRefresh(QObject *parent = nullptr);

	// Joins the refresh in flight, or starts one: send() is called at once with the reply handler.
	// tokens, send and store of a caller that joins a running refresh are not used.
	void request(const QJsonObject &tokens, const Send &send, const Store &store, Done done);
	// The outcome of one refresh reply; current holds the refresh token carried over when the
	// reply has none.
	static Result classify(int status, const QByteArray &body, const QJsonObject &current);
	// Sign-out: the refresh in flight is forgotten and its waiters are dropped without a call.
	void cancel();

	bool isInFlight() const {
		return mInFlight;
	}
	// Callers waiting for the refresh in flight.
	int waiting() const {
		return int(mWaiters.size());
	}

private:
	quint64 mGeneration = 0;
	quint64 mSequence = 0;
	bool mInFlight = false;
	std::vector<Done> mWaiters;
};
