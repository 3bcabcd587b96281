// The mailbox vocabulary: the layout codes of the message dialog, the answers it writes,
// and the command words that windows pass to the window they open next.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

class MailboxLabel;

enum MessageCode : int {
  msgPlainText = 0, // any text that is no code: shown whole
  msgFileExists = 1,
  msgExecuting = 2,
  msgNeedTwoWaypoints = 3,
  msgChangeUnitsValue = 4,
  msgExecutionComplete = 5,
  msgWritingIterativeFiles = 6,
  msgKeepLayout = 7,
  msgSelectScatDir = 8,
  msgNumCrsElements = 9,
  msgNumClrElements = 10,
  msgScatFileFound = 11,
  msgScatWidth = 12,
  msgXTranslation = 13,
  msgYTranslation = 14,
  msgZTranslation = 15,
  msgRunwayParams = 16,
  msgRelativeXYZ = 17,
  msgAircraftAngleSize = 18,
  msgRotationAngle = 19,
  msgWritingFile = 20,
  msgDistance = 21,
  msgStartNumber = 22,
  msgAirportIdent = 23,
  msgRelativeXYRotate = 24,
  msgGlideSlopeMoved = 25,
  msgNewGSType = 26,
  msgLocateLFCU = 27,
  msgViewUserFlight = 28,
};

// "1" ... "28"; "" for msgPlainText.
std::string CodeText(MessageCode code);

// The request in the mailbox: a code written as a request, or a caption that is exactly
// a code's text; anything else is a plain message.
struct MessageRequest {
  MessageCode code = msgPlainText;
  std::string text; // code 11: the file name; plain message: the whole trimmed caption
};
MessageRequest ReadMessageRequest(const MailboxLabel& mailbox);

// Answers written into the mailbox.
inline constexpr std::string_view ansYes = "Y";
inline constexpr std::string_view ansNo = "N";
inline constexpr std::string_view ansCancel = "C";
inline constexpr std::string_view ansStop = "Stop";
// ">>" followed by the chosen row: the navaid chooser's answer.
inline constexpr std::string_view ansNavaidRow = ">>";

// Markers and command words.
inline constexpr std::string_view msgSaveQuestion = "Save"; // a three-button question
inline constexpr std::string_view cmdSkipChkIterate = "SKIP";
inline constexpr std::string_view cmdAskViewFile = "-=ASK=-";
inline constexpr std::string_view cmdMoveGSAntennas = "MoveGSAntennas";
inline constexpr std::string_view cmdRunStudyPlot = "ITRUNSTUDYPLOT";
inline constexpr std::string_view cmdPullScatFromImage = "PullScatFromImage";

} // namespace tessaly
