#include "FakeBuilderWebApp.h"

#include <QUuid>

namespace orvelle::test {

FakeBuilderWebApp::FakeBuilderWebApp(FakeTovik7Server &server) {
	server.on("GET", "/app/dashboard", [this](const FakeRequest &) {
		const QByteArray session = QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
		mSessions.insert(session);
		return page("Dashboard", dashboardBody)
		    .withHeader("Set-Cookie", QByteArray(Cookie) + '=' + session + "; Path=/; Secure; HttpOnly; SameSite=Lax");
	});
	for (const char *path : {"/app/workflow/new", "/app/buyer-workspaces/42/workflow/new"})
		server.on("GET", path, [this](const FakeRequest &) { return page("Workflow builder", {}); });
	server.on("POST", "/app/api/v2/mobile/workflows/designer/review", [this](const FakeRequest &request) {
		if (session(request).isEmpty()) return FakeReply::failure(401, "unauthenticated");
		++mReviews;
		if (reviewStatus < 200 || reviewStatus > 299) return FakeReply::failure(reviewStatus, "review_failed");
		return FakeReply::envelope(review);
	});
}

QByteArray FakeBuilderWebApp::session(const FakeRequest &request) const {
	for (const auto &[name, value] : request.headers) {
		if (name.compare("Cookie", Qt::CaseInsensitive) != 0) continue;
		for (const QByteArray &pair : value.split(';')) {
			const QByteArray trimmed = pair.trimmed();
			if (trimmed.startsWith(QByteArray(Cookie) + '=')) {
				const QByteArray session = trimmed.mid(qstrlen(Cookie) + 1);
				if (mSessions.contains(session)) return session;
			}
		}
	}
	return {};
}

FakeReply FakeBuilderWebApp::page(const QByteArray &title, const QByteArray &body) const {
	return FakeReply::raw(200,
	                      "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title +
	                          "</title></head><body>" + body + "</body></html>",
	                      "text/html; charset=utf-8");
}

} // namespace orvelle::test
