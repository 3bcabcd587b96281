// The embedded web browser of the facility lookup: loads one page at a time over plain HTTP
// and gives the page's text as the server sent it. A page that cannot be fetched reads as
// the browser's own error page, which says "The page cannot be displayed".
#pragma once

#include <string>

#include <QFrame>
#include <QPointer>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

inline constexpr const char* kPageCannotBeDisplayed =
    "<HTML><BODY>The page cannot be displayed</BODY></HTML>";

class WebBrowser : public QFrame {
  Q_OBJECT

public:
  explicit WebBrowser(QWidget* parent = nullptr);
  ~WebBrowser() override;

  // Starts loading the URL; an earlier load still running is given up.
  void Navigate(const std::string& url);
  // True while a page is loading.
  bool Busy() const { return !reply_.isNull(); }
  // The text of the last page loaded (empty before the first).
  const std::string& OuterHtml() const { return page_; }
  // Gives up the load running; the page then reads as the error page.
  void Stop();

private:
  void Finished(QNetworkReply* reply);

  QNetworkAccessManager* network_;
  QPointer<QNetworkReply> reply_;
  QLabel* status_;
  std::string page_;
};

} // namespace platform
