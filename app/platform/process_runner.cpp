/*
 * Spawns the child with an argument vector and folds its wait status into one number; a normal
 * exit gives 0 to 255, so -1 stays distinct.
 */
#include "platform/process_runner.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {

int32_t RunAndWait(const std::string& program, const std::vector<std::string>& arguments) {
  if (program.empty())
    return -1;
  std::vector<std::string> owned;
  owned.reserve(arguments.size() + 1);
  owned.push_back(program);
  owned.insert(owned.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  argv.reserve(owned.size() + 1);
  // The pointers lead into `owned`, which must stay unchanged until the spawn.
  for (std::string& argument : owned)
    argv.push_back(argument.data());
  argv.push_back(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
    return -1;
  int status = 0;
  pid_t waited = 0;
  // A signal handled here can interrupt the wait; repeating it still reaps the child.
  do {
    waited = waitpid(child, &status, 0);
  } while (waited == -1 && errno == EINTR);
  if (waited != child)
    return -1;
  if (WIFEXITED(status))
    return WEXITSTATUS(status);
  if (WIFSIGNALED(status))
    return 128 + WTERMSIG(status);
  return -1;
}

} // namespace platform
