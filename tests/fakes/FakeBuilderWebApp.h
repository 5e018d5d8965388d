// The CRM's web application as the builder window meets it on the service's web host: the
// dashboard, which starts a session (a cookie of its own per visit), the two workflow pages and
// the voice agent wizard (each shows the draft the bootstrap script left in the page's session),
// and the review the bootstrap script posts, which needs that session. Each page is a small HTML
// document; a test adds what its page should do (links, window.open, frames, script messages)
// through `dashboardBody`.
#pragma once

#include "FakeTovik7Server.h"

#include <QJsonObject>
#include <QSet>

namespace orvelle::test {

class FakeBuilderWebApp {
public:
	static constexpr char Cookie[] = "crm_session";

	explicit FakeBuilderWebApp(FakeTovik7Server &server);

	// The body of "/app/dashboard" inside its <body>.
	QByteArray dashboardBody;
	// The "data" of a successful review (the plan as the web application sees it), or a status.
	QJsonObject review;
	int reviewStatus = 200;

	// The review requests that came with a session, and the sessions handed out.
	int reviews() const {
		return mReviews;
	}
	const QSet<QByteArray> &sessions() const {
		return mSessions;
	}
	// The session cookie a request carried (empty: none, or one this app never handed out).
	QByteArray session(const FakeRequest &request) const;

private:
	FakeReply page(const QByteArray &title, const QByteArray &body) const;

	QSet<QByteArray> mSessions;
	int mReviews = 0;
};

} // namespace orvelle::test
