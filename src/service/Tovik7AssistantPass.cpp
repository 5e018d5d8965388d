// The workspace pass: asked of the service, checked, kept while fresh, shared by every waiter of
// one request, and forgotten. It never leaves this object except in a run's environment.
#include "Tovik7Assistant.h"

#include "service/Tovik7AssistantCli.h"

#include <QPointer>
#include <utility>

using Cli = Tovik7AssistantCli;

namespace {
// A pass offered for less time than this is refused by passReply, so an accepted one stays fresh
// for at least 60 seconds.
constexpr int ShortestPassSeconds = 120;
constexpr int LongestMarginSeconds = 900;
} // namespace

void Tovik7Assistant::setPassProvider(PassProvider provider, PassEndNotice endNotice) {
	mPassRequest = std::move(provider);
	mPassEnd = std::move(endNotice);
}

void Tovik7Assistant::setOnline(bool online) {
	if (online == mOnline) return;
	mOnline = online;
	emit changed();
	// States 2 and 3, set by a 403 and by a 404 or 405, are not asked about again here; forgetPass
	// returns them to 0.
	if (mOnline && mEnabled && mPassState == 0) {
		requestPass([this](bool) {
			pick();
			emit changed();
		});
	}
}

bool Tovik7Assistant::passFresh() const {
	return mPassState == 1 && !mPassValue.isEmpty() && now() < mPassUntil;
}

// The callback may run before this returns, when the pass is fresh or cannot be asked for, or
// later from passReply. A forgetPass in between drops it uncalled.
void Tovik7Assistant::requestPass(std::function<void(bool)> done) {
	if (passFresh()) {
		done(true);
		return;
	}
	if (!mPassRequest || !mEnabled) {
		done(false);
		return;
	}
	mPassWaiters << std::move(done);
	if (mPassAsking) return;
	mPassAsking = true;
	const quint64 epoch = ++mPassEpoch;
	// The answer may arrive after this object is gone.
	const QPointer<Tovik7Assistant> self(this);
	mPassRequest([self, epoch](int status, const QString &url, const QString &pass, int ttl, const QString &code) {
		if (self) self->passReply(epoch, status, url, pass, ttl, code);
	});
}

void Tovik7Assistant::passReply(quint64 epoch, int status, const QString &url, const QString &pass, int ttl,
                                const QString &code) {
	// An answer to a request made before forgetPass carries an older epoch and must not bring the
	// pass back.
	if (epoch != mPassEpoch) return;
	mPassAsking = false;
	const bool accepted =
	    status == 200 && Cli::trustedPassUrl(url) && Cli::passToken(pass) && ttl >= ShortestPassSeconds;
	if (accepted) {
		mPassState = 1;
		mPassUrl = url;
		mPassValue = pass;
		mNotice.clear();
		// Renewed well before the service ends it: half its life, at most 15 minutes early.
		const int margin = std::min(ttl / 2, LongestMarginSeconds);
		// A ttl of 3600 gives a margin of 900 and 2700 seconds of use; a ttl of 120 gives 60 and
		// 60.
		mPassUntil = now() + qint64(ttl - margin) * 1000;
	} else {
		mPassUrl.clear();
		mPassValue.clear();
		mPassUntil = 0;
		if (status == 403) {
			mPassState = 2;
			if (code == u"owner_only")
				mNotice = "Your own assistant can be used by the account owner only. This sign-in is a team member.";
			else if (code == u"not_enabled")
				mNotice = "Your own assistant is not switched on for this account yet. Ask your workspace "
				          "administrator to enable it.";
			else
				mNotice.clear();
		} else if (status == 404 || status == 405) {
			mPassState = 3;
		} else if (mPassState == 1) {
			// Other failures, such as a 500, come here too: start then launches without a pass
			// until one is accepted again.
			mPassState = 0;
		}
	}
	// The list is emptied first, so a waiter that asks again joins a new list and not the one
	// being walked.
	const QList<std::function<void(bool)>> waiters = std::exchange(mPassWaiters, {});
	const QPointer<Tovik7Assistant> self(this);
	for (const auto &waiter : waiters) {
		// A waiter may have destroyed this object, forgotten the pass or begun a newer request;
		// the rest of this answer is then void.
		if (!self || epoch != mPassEpoch) return;
		waiter(accepted);
	}
	if (!self || epoch != mPassEpoch) return;
	pick();
	emit changed();
}

void Tovik7Assistant::forgetPass(bool notify) {
	// A start still waiting for its pass sees the changed epoch and gives up.
	++mRunEpoch;
	++mPassEpoch;
	mPassAsking = false;
	mStartWaiting = false;
	mPassWaiters.clear();
	// Noted before the value is cleared, because the end notice is sent just for a pass that was
	// held.
	const bool held = !mPassValue.isEmpty();
	mPassState = 0;
	mPassUrl.clear();
	mPassValue.clear();
	mPassUntil = 0;
	mNotice.clear();
	if (notify && held && mPassEnd) mPassEnd();
	pick();
	emit changed();
}
