#include "platform/web_browser.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

WebBrowser::WebBrowser(QWidget* parent)
    : QFrame(parent), network_(new QNetworkAccessManager(this)), status_(new QLabel(this)) {
  setFrameShape(QFrame::StyledPanel);
  status_->setWordWrap(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  connect(network_, &QNetworkAccessManager::finished, this, &WebBrowser::Finished);
}

WebBrowser::~WebBrowser() { Stop(); }

void WebBrowser::Navigate(const std::string& url) {
  Stop();
  const QUrl address = QUrl::fromEncoded(QByteArray::fromStdString(url), QUrl::TolerantMode);
  status_->setText("Loading " + address.toDisplayString() + " ...");
  QNetworkRequest request(address);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  reply_ = network_->get(request);
}

void WebBrowser::Stop() {
  if (reply_.isNull())
    return;
  QNetworkReply* reply = reply_;
  reply_.clear();
  reply->disconnect(this);
  reply->abort();
  reply->deleteLater();
  page_ = kPageCannotBeDisplayed;
}

void WebBrowser::Finished(QNetworkReply* reply) {
  if (reply != reply_) {
    reply->deleteLater();
    return;
  }
  reply_.clear();
  // A server that answered shows its own page, an error status included; no answer at all
  // shows the browser's error page.
  const bool answered = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
  page_ = answered ? reply->readAll().toStdString() : std::string(kPageCannotBeDisplayed);
  status_->setText(answered ? "Done" : "The page cannot be displayed");
  reply->deleteLater();
}

} // namespace platform
